#pragma once

// Movies written as files, for tests of the movie control, which loads them
// by name as the pages do.
#include "movie/MovieSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quirven::movie::test {

// The settings the pages' movie controls act on: the cover's logo and every other page's movie.
constexpr MovieSettings CoverSettings{.windowMode = WindowMode::Transparent, .loop = true, .menu = true};
constexpr MovieSettings PageSettings{.windowMode = WindowMode::Window, .loop = false, .menu = false};

class MovieFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const std::vector<uint8_t>& bytes)
    {
        QFile f(dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return f.fileName();
    }
    QTemporaryDir dir_;
};

} // namespace quirven::movie::test
