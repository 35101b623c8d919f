/*
 * Asks `read` on each LateUpdate and assigns the text only when it differs.
 */
#include "interface/text_feed.h"

#include "platform/scene/node.h"
#include "platform/ui/text.h"

void TextFeed::LateUpdate() {
    auto* text = GetComponent<Text>();
    if (!read || text == nullptr) {
        return;
    }
    if (std::string shown = read(); shown != text->text) {
        text->text = std::move(shown);
    }
}
