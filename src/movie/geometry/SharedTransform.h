#pragma once

#include <QTransform>

namespace quirven::movie {

// A transform that painters may read at once. Qt works out what kind of
// transform a QTransform is (a shift, a scale, a rotation...) the first time
// it is used and keeps the answer in the object, so a shared one would be
// written by whichever painter used it first. This one has its kind worked
// out when it is made and is read only through a const QTransform.
class SharedTransform {
public:
    SharedTransform() = default;
    SharedTransform(const QTransform& transform) : transform_(transform) { transform_.type(); }

    operator const QTransform&() const { return transform_; }
    const QTransform& qt() const { return transform_; }

private:
    QTransform transform_;
};

} // namespace quirven::movie
