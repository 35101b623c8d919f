#pragma once

// The goal icon of a level: the same picture on its goal zones, its star boxes and its goal line.
struct GoalIcon {
    static constexpr int NONE = -1;

    // How many goal icon pictures the game has; set by whatever loads them, and 0 (no icon) until then.
    static inline thread_local int count = 0;

    // The icon of `level` among `iconCount` pictures, or NONE without pictures. The first levels walk
    // through the icons one by one; later ones keep an icon for five levels.
    static int Index(int level, int iconCount) {
        if (iconCount <= 0) {
            return NONE;
        }
        const int index = level < 10 ? level % iconCount : (level / 5) % iconCount + 9;
        return index % iconCount;
    }

    static int Of(int level) { return Index(level, count); }
};
