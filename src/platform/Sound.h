#pragma once

namespace fenniq {

class Sound {
public:
    virtual ~Sound() = default;

    /// The short signal that a code was scanned or a picture saved.
    virtual void playConfirmation() = 0;
};

} // namespace fenniq
