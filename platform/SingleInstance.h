#pragma once

// Tells a second running copy of the program apart from the first.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;

    // Claims the program for this copy, for as long as this object lives; false when
    // another running copy holds it.
    virtual bool acquire() = 0;
};
