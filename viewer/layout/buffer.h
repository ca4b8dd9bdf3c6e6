// Common base of the viewer's two text buffers, the HTML input and the output stream. It carries
// no state; it lets a handler treat either buffer as "a buffer of this window".
#pragma once

class LCBuffer {
protected:
    LCBuffer() = default;
    ~LCBuffer() = default;
};
