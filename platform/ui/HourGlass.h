// The hourglass cursor for the lifetime of an object, so every path restores it.
#pragma once

namespace ui {

class HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass &) = delete;
    HourGlass &operator=(const HourGlass &) = delete;
};

} // namespace ui
