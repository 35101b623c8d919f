/*
 * Reads component fields from a JSON object and stops with a LoadError that names the spot at the
 * first value that does not fit. Each Field overload asks Take for its key; an absent key leaves
 * the field as it was, and a present one is marked as seen and converted. References are not
 * resolved here but queued with their address and path. Finish compares the seen keys with the
 * object and the required names, so it has to run after the component has listed its fields.
 */
#include "platform/scene/json_field_reader.h"

#include <cmath>
#include <limits>

#include "platform/scene/load_error.h"

using nlohmann::json;

namespace {

// Containers are named rather than quoted: quoting walks the whole value, however deep it nests.
std::string Describe(const json& value) {
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    std::string text = value.dump();
    // Long values are cut so that the result is 40 characters: a dump of 50 keeps its first 37 and
    // gains three dots.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace

float JsonFieldReader::ToFloat(const json& value, const std::string& where) {
    if (!value.is_number()) {
        throw LoadError(where + ": expected a number, got " + Describe(value));
    }
    const double number = value.get<double>();
    // The range is checked while the value is still a double, because converting one beyond
    // float's range is undefined. 1e39 is refused here.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw LoadError(where + ": number out of range: " + Describe(value));
    }
    return static_cast<float>(number);
}

int32_t JsonFieldReader::ToInt(const json& value, const std::string& where) {
    // JSON numbers written with a fraction are stored as floating point, so 3.0 is refused
    // although it is whole.
    if (value.is_number_integer() || value.is_number_unsigned()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
    }
    throw LoadError(where + ": expected a whole number, got " + Describe(value));
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Color ToColor(const json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // Alpha starts at 255, so the seven-character form, which never writes bytes[3], gives
            // an opaque colour.
            uint8_t bytes[4] = {0, 0, 0, 255};
            bool valid = true;
            // Starts after the '#' and takes two digits a step. "#FF8000" is read at i = 1, 3 and
            // 5 and fills bytes 0, 1 and 2 with 255, 128 and 0.
            for (size_t i = 1; i < text.size(); i += 2) {
                const int high = HexDigit(text[i]);
                const int low = HexDigit(text[i + 1]);
                valid = valid && high >= 0 && low >= 0;
                // A bad digit is -1 and makes this byte meaningless, but valid is then false and
                // the bytes are not used.
                bytes[(i - 1) / 2] = static_cast<uint8_t>(high * 16 + low);
            }
            if (valid) {
                return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
            }
        }
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // List components are taken as written, neither divided by 255 nor clamped, so full red is
        // [1, 0, 0].
        Color color;
        color.r = JsonFieldReader::ToFloat(value[0], where);
        color.g = JsonFieldReader::ToFloat(value[1], where);
        color.b = JsonFieldReader::ToFloat(value[2], where);
        color.a = value.size() == 4 ? JsonFieldReader::ToFloat(value[3], where) : 1.0f;
        return color;
    }
    throw LoadError(where + ": expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], got " +
                    Describe(value));
}

Path2 ToPath(const json& value, const std::string& where) {
    if (!value.is_array()) {
        throw LoadError(where + ": expected a list of points [[x, y], ...], got " + Describe(value));
    }
    Path2 path;
    for (size_t i = 0; i < value.size(); ++i) {
        // The index joins the location, so an error in the third point ends its prefix with "[2]".
        // Within a list of paths the indexes add up, as in "[1][2]".
        path.push_back(JsonFieldReader::ToVec2(value[i], where + "[" + std::to_string(i) + "]"));
    }
    return path;
}

// The converter receives each element with its own indexed location. The list is built apart from
// the field, so a failing element leaves the field's old content in place.
template <class T, class Convert>
std::vector<T> ToList(const json& value, const std::string& where, Convert convert) {
    if (!value.is_array()) {
        throw LoadError(where + ": expected a list, got " + Describe(value));
    }
    std::vector<T> list;
    for (size_t i = 0; i < value.size(); ++i) {
        list.push_back(convert(value[i], where + "[" + std::to_string(i) + "]"));
    }
    return list;
}

std::string Members(std::span<const std::string_view> names) {
    std::string known;
    for (std::string_view member : names) {
        known += (known.empty() ? "" : ", ") + std::string(member);
    }
    return known;
}

}  // namespace

// The JSON object and the list of pending references are held by reference, so both must outlive
// the reader.
JsonFieldReader::JsonFieldReader(const json& fields, std::string where, std::vector<PendingRef>& refs)
    : fields_(fields), where_(std::move(where)), refs_(refs) {}

Vec2 JsonFieldReader::ToVec2(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) {
        throw LoadError(where + ": expected [x, y], got " + Describe(value));
    }
    return {ToFloat(value[0], where), ToFloat(value[1], where)};
}

// Returns a pointer into the JSON object, or null for an absent key, which callers treat as "keep
// the current value".
const json* JsonFieldReader::Take(std::string_view name) {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        return nullptr;
    }
    // Marked before the value is looked at, so a key holding null also counts as given when Finish
    // checks required fields.
    seen_.emplace(name);
    return &*found;
}

void JsonFieldReader::Fail(std::string_view name, const std::string& problem) const {
    throw LoadError(where_ + "." + std::string(name) + ": " + problem);
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
    if (const json* found = Take(name)) {
        if (!found->is_boolean()) {
            Fail(name, "expected true or false, got " + Describe(*found));
        }
        value = found->get<bool>();
    }
}

void JsonFieldReader::Field(std::string_view name, int32_t& value) {
    if (const json* found = Take(name)) {
        value = JsonFieldReader::ToInt(*found, where_ + "." + std::string(name));
    }
}

void JsonFieldReader::Field(std::string_view name, float& value) {
    if (const json* found = Take(name)) {
        value = ToFloat(*found, where_ + "." + std::string(name));
    }
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
    if (const json* found = Take(name)) {
        if (!found->is_string()) {
            Fail(name, "expected a text, got " + Describe(*found));
        }
        value = found->get<std::string>();
    }
}

void JsonFieldReader::Field(std::string_view name, Vec2& value) {
    if (const json* found = Take(name)) {
        value = ToVec2(*found, where_ + "." + std::string(name));
    }
}

void JsonFieldReader::Field(std::string_view name, Color& value) {
    if (const json* found = Take(name)) {
        value = ToColor(*found, where_ + "." + std::string(name));
    }
}

void JsonFieldReader::Field(std::string_view name, std::vector<int32_t>& value) {
    if (const json* found = Take(name)) {
        value = ToList<int32_t>(*found, where_ + "." + std::string(name), ToInt);
    }
}

void JsonFieldReader::Field(std::string_view name, std::vector<float>& value) {
    if (const json* found = Take(name)) {
        value = ToList<float>(*found, where_ + "." + std::string(name), ToFloat);
    }
}

void JsonFieldReader::Field(std::string_view name, Path2& value) {
    if (const json* found = Take(name)) {
        value = ToPath(*found, where_ + "." + std::string(name));
    }
}

void JsonFieldReader::Field(std::string_view name, std::vector<Path2>& value) {
    if (const json* found = Take(name)) {
        value = ToList<Path2>(*found, where_ + "." + std::string(name), ToPath);
    }
}

void JsonFieldReader::Field(std::string_view name, std::vector<std::string>& value) {
    if (const json* found = Take(name)) {
        value = ToList<std::string>(
            *found, where_ + "." + std::string(name), [](const json& item, const std::string& where) {
                if (!item.is_string()) {
                    throw LoadError(where + ": expected a text, got " + Describe(item));
                }
                return item.get<std::string>();
            });
    }
}

// Null clears the reference at once. A path is only queued, together with the field's address, so
// the field must not move or be destroyed before the queue is resolved.
void JsonFieldReader::AddRef(std::string_view name, const json& value, RefBase& ref, RefTarget target) {
    const std::string where = where_ + "." + std::string(name);
    if (value.is_null()) {
        ref.Reset({});
        return;
    }
    // The order matters: indexing a const object by a missing key is undefined, so contains comes
    // before value["ref"]. The size test refuses extra keys beside "ref".
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string() || value.size() != 1) {
        throw LoadError(where + ": expected {\"ref\": \"path/of/node\"} or null, got " + Describe(value));
    }
    refs_.push_back({&ref, target, value["ref"].get<std::string>(), where});
}

void JsonFieldReader::Field(std::string_view name, RefBase& ref, RefTarget target) {
    if (const json* found = Take(name)) {
        AddRef(name, *found, ref, target);
    }
}

void JsonFieldReader::Field(std::string_view name, RefList& refs) {
    if (const json* found = Take(name)) {
        if (!found->is_array()) {
            Fail(name, "expected a list of references, got " + Describe(*found));
        }
        // Sized in full before the loop, because AddRef stores the address of each element;
        // growing the vector along the way could move the elements and leave those addresses
        // dangling.
        refs.Resize(found->size());
        for (size_t i = 0; i < found->size(); ++i) {
            AddRef(std::string(name) + "[" + std::to_string(i) + "]", (*found)[i], refs.At(i), refs.Target());
        }
    }
}

// Accepts a member's name or its number. With three names, the second name gives 1, while the
// number 3 fails as outside 0 to 2. Without names, a text fails and a number is not checked
// against a member range.
void JsonFieldReader::EnumField(std::string_view name, int32_t& value,
                                std::span<const std::string_view> names) {
    const json* found = Take(name);
    if (found == nullptr) {
        return;
    }
    if (found->is_string()) {
        const std::string text = found->get<std::string>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                value = static_cast<int32_t>(i);
                return;
            }
        }
        // Fail does not return, so a text never reaches the numeric conversion below.
        Fail(name,
             "unknown value \"" + text + "\"" + (names.empty() ? "" : " (known: " + Members(names) + ")"));
    }
    const int32_t number = JsonFieldReader::ToInt(*found, where_ + "." + std::string(name));
    // A number no member has would reach code that indexes tables by it.
    if (!names.empty() && (number < 0 || static_cast<size_t>(number) >= names.size())) {
        Fail(name, "out of range: " + std::to_string(number) + " (allowed: 0 to " +
                       std::to_string(names.size() - 1) + " or " + Members(names) + ")");
    }
    value = number;
}

// Only notes the name; the check waits for Finish, so it makes no difference whether Require comes
// before or after the matching Field call.
void JsonFieldReader::Require(std::string_view name) {
    required_.emplace_back(name);
}

void JsonFieldReader::Finish(const std::set<std::string>& reservedKeys, bool checkRequired) const {
    for (const std::string& name : required_) {
        if (checkRequired && !seen_.contains(name)) {
            throw LoadError(where_ + "." + name + ": missing required field");
        }
    }
    // Keys that no Field call asked for are errors unless reserved by the caller, so a misspelt
    // field name is reported instead of being silently ignored.
    for (const auto& [key, value] : fields_.items()) {
        if (!seen_.contains(key) && !reservedKeys.contains(key)) {
            throw LoadError(where_ + "." + key + ": unknown field");
        }
    }
}
