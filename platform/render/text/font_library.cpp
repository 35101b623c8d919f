/*
 * Finds four font files by exact name and decides which of them serves each face of a FontSet.
 * SearchFolders puts the folders in order, Find walks them to fill a map from file name to path,
 * and Pick then reads that map once per face in an order of preference. An empty path stands for a
 * file that was not found, from the map through to the finished set.
 */
#include "platform/render/text/font_library.h"

#include <cstdlib>
#include <map>

#include "platform/log/log.h"

namespace {

namespace fs = std::filesystem;

// The narrow folders come before /usr/share/fonts, which contains them, so the usual files turn up
// before that whole tree has to be walked.
const fs::path SYSTEM_FOLDERS[] = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/truetype/noto",   "/usr/share/fonts",
    "/usr/local/share/fonts",           "/system/fonts",
};

using FoundFiles = std::map<std::string, std::string>;

bool AllFound(const FoundFiles& files) {
    for (const auto& [name, path] : files) {
        if (path.empty()) {
            return false;
        }
    }
    return true;
}

// Works with error codes instead of exceptions, so a folder that does not exist simply adds
// nothing. A path already filled is kept, which is what gives earlier folders precedence.
void SearchFolder(const fs::path& folder, FoundFiles& files) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const auto wanted = files.find(entry->path().filename().string());
        if (wanted != files.end() && wanted->second.empty() && entry->is_regular_file(error)) {
            wanted->second = entry->path().string();
        }
    }
}

std::string FolderList(const std::vector<fs::path>& folders) {
    std::string list;
    for (const fs::path& folder : folders) {
        list += (list.empty() ? "" : ", ") + folder.string();
    }
    return list.empty() ? "no folders" : list;
}

// `at` throws for a name that is not in the map, so Find enters all four names before it searches.
FontFile Pick(const FoundFiles& files, std::initializer_list<std::pair<const char*, FontFamily>> choices) {
    for (const auto& [name, family] : choices) {
        if (const std::string& path = files.at(name); !path.empty()) {
            return {path, family};
        }
    }
    return {};
}

}  // namespace

const FontFile& FontSet::Face(FontFamily family, bool bold) const {
    if (family == FontFamily::Latin) {
        return bold ? latinBold : latin;
    }
    return bold ? cjkBold : cjk;
}

std::span<const fs::path> FontLibrary::SystemFolders() {
    return SYSTEM_FOLDERS;
}

std::vector<fs::path> FontLibrary::SearchFolders(std::span<const fs::path> systemFolders) {
    std::vector<fs::path> folders;
    // A variable that is set but empty counts as unset.
    if (const char* custom = std::getenv("KERFEL_FONT_DIR"); custom != nullptr && *custom != '\0') {
        folders.emplace_back(custom);
    }
    folders.insert(folders.end(), systemFolders.begin(), systemFolders.end());
    return folders;
}

FontSet FontLibrary::Find(const std::vector<fs::path>& folders) {
    FoundFiles files{{LATIN_REGULAR, ""}, {LATIN_BOLD, ""}, {CJK_REGULAR, ""}, {CJK_BOLD, ""}};
    for (const fs::path& folder : folders) {
        if (AllFound(files)) {
            break;
        }
        SearchFolder(folder, files);
    }
    for (const auto& [name, path] : files) {
        if (path.empty()) {
            Log::Current().Error("Font not found: " + name + " (looked in " + FolderList(folders) + ")");
        }
    }
    constexpr FontFamily LATIN = FontFamily::Latin;
    constexpr FontFamily CJK = FontFamily::Cjk;
    // With only DejaVuSans-Bold.ttf and NotoSansCJK-Regular.ttc present, the Latin regular face
    // gets the Noto file, marked Cjk, Latin bold gets the DejaVu file, and both CJK faces get the
    // Noto file.
    return {
        Pick(files, {{LATIN_REGULAR, LATIN}, {CJK_REGULAR, CJK}, {LATIN_BOLD, LATIN}, {CJK_BOLD, CJK}}),
        Pick(files, {{LATIN_BOLD, LATIN}, {LATIN_REGULAR, LATIN}, {CJK_BOLD, CJK}, {CJK_REGULAR, CJK}}),
        Pick(files, {{CJK_REGULAR, CJK}, {LATIN_REGULAR, LATIN}, {CJK_BOLD, CJK}, {LATIN_BOLD, LATIN}}),
        Pick(files, {{CJK_BOLD, CJK}, {CJK_REGULAR, CJK}, {LATIN_BOLD, LATIN}, {LATIN_REGULAR, LATIN}}),
    };
}
