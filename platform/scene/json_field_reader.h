#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/field_visitor.h"

// A reference written in a file, resolved once the whole tree exists.
struct PendingRef {
    RefBase* ref;
    RefTarget target;
    std::string path;
    std::string where;
};

// Fills a component's fields from one JSON object of a data file. Every key must be a field the
// component lists; every value must have the field's type; required fields must be present.
class JsonFieldReader final : public FieldVisitor {
public:
    // `where` prefixes every error: "file: node path: Component".
    JsonFieldReader(const nlohmann::json& fields, std::string where, std::vector<PendingRef>& refs);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int32_t& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vec2& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, std::vector<int32_t>& value) override;
    void Field(std::string_view name, std::vector<float>& value) override;
    void Field(std::string_view name, Path2& value) override;
    void Field(std::string_view name, std::vector<Path2>& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;
    void Field(std::string_view name, RefBase& ref, RefTarget target) override;
    void Field(std::string_view name, RefList& refs) override;
    void EnumField(std::string_view name, int32_t& value, std::span<const std::string_view> names) override;
    void Require(std::string_view name) override;

    // Reports keys that name no field and, when asked, required fields that are missing.
    void Finish(const std::set<std::string>& reservedKeys, bool checkRequired) const;

    // Shared conversions, also used for node placement.
    static Vec2 ToVec2(const nlohmann::json& value, const std::string& where);
    static float ToFloat(const nlohmann::json& value, const std::string& where);
    static int32_t ToInt(const nlohmann::json& value, const std::string& where);

private:
    const nlohmann::json* Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view name, const std::string& problem) const;
    void AddRef(std::string_view name, const nlohmann::json& value, RefBase& ref, RefTarget target);

    const nlohmann::json& fields_;
    std::string where_;
    std::vector<PendingRef>& refs_;
    std::set<std::string, std::less<>> seen_;
    std::vector<std::string> required_;
};
