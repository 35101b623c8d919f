#pragma once

class InterfaceKit;
class LevelButtonManager;
class Node;

// Builds the level list in the menu's content band: the mode header with its arrows and page dots, the
// scrolling pool of chapters, and the footer with the progress bar, the play button and the way home. The
// list starts hidden; the mode list opens it.
class LevelListBuilder {
public:
    static constexpr float HEADER_HEIGHT = 74.0f;
    static constexpr float FOOTER_HEIGHT = 96.0f;
    // The pool holds the largest mode: ten chapters.
    static constexpr int POOL_CHAPTERS = 10;

    static LevelButtonManager& Build(const InterfaceKit& kit, Node& content);
};
