#pragma once

// Chapter arithmetic. A chapter is 16 consecutive levels of one mode. Star totals number chapters from
// 1 (chapter c holds levels 16·(c−1)+1 … 16·c); chapter-open flags number them from 0 (chapter k holds
// levels 16·k+1 … 16·k+16).
struct Chapters {
    static constexpr int LEVELS_PER_CHAPTER = 16;

    // The last level of a chapter, which carries the banner and the crown.
    static constexpr bool IsSpecialLevel(int level) { return level > 0 && level % LEVELS_PER_CHAPTER == 0; }
    static constexpr int StarChapterOf(int level) { return (level - 1) / LEVELS_PER_CHAPTER + 1; }
    static constexpr int OpenFlagChapterOf(int level) { return (level - 1) / LEVELS_PER_CHAPTER; }
    // The open flag consulted when special level `level` is finished: the chapter that follows it.
    static constexpr int OpenFlagAfterSpecialLevel(int level) { return level / LEVELS_PER_CHAPTER; }
    static constexpr int FirstLevelOfOpenFlagChapter(int chapter) { return LEVELS_PER_CHAPTER * chapter + 1; }
    static constexpr int LastLevelOfStarChapter(int chapter) { return LEVELS_PER_CHAPTER * chapter; }
};
