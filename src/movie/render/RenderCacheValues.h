#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace quirven::movie {

// Values the bands of a frame make and read at once, made on first use.
// They are spread over shards with a lock each: under one lock, four
// painters deriving a frame's shapes spent their time asleep waiting for it.
// A value stays put until clear().
template <class Key, class Value, class Hash = std::hash<Key>>
class RenderCacheValues {
public:
    // The value under `key`, made when absent. Made outside the lock, since
    // stroking and ramps take a while; two bands that make the same value
    // keep the first.
    template <class Make>
    const Value& get(const Key& key, Make&& make)
    {
        const size_t h = Hash()(key);
        Shard& shard = shards_[(h * 0x9E3779B97F4A7C15ull) >> (64 - shardBits)];
        {
            std::lock_guard held(shard.lock);
            auto it = shard.values.find(key);
            if (it != shard.values.end())
                return it->second;
        }
        Value value = make();
        std::lock_guard held(shard.lock);
        return shard.values.try_emplace(key, std::move(value)).first->second;
    }

    // Between frames only, when no band reads.
    size_t size() const
    {
        size_t n = 0;
        for (const Shard& shard : shards_)
            n += shard.values.size();
        return n;
    }
    void clear()
    {
        for (Shard& shard : shards_)
            shard.values.clear();
    }

private:
    static constexpr int shardBits = 4;
    struct Shard {
        std::mutex lock;
        std::unordered_map<Key, Value, Hash> values;
    };
    std::array<Shard, size_t(1) << shardBits> shards_;
};

// A layer (or style) by address and what it is derived at.
template <class T>
struct AddressAndHash {
    size_t operator()(const std::pair<const void*, T>& k) const
    {
        return std::hash<const void*>()(k.first) * 1000003u ^ std::hash<T>()(k.second);
    }
};

} // namespace quirven::movie
