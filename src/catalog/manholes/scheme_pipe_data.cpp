#include "catalog/manholes/scheme_pipe_data.h"

#include <charconv>
#include <optional>

// The parser's empty stack is a null pointer, to which it adds a size only to compare the two.
#ifdef __clang__
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#ifdef __clang__
#pragma clang attribute pop
#endif

#include "data/definitions/data_configuration.h"
#include "host/os/unicode.h"
#include "kestil/exceptions.h"

namespace TevGis::Data {
namespace {

using Json = rapidjson::Value;

constexpr wchar_t kStoredQuote = L'\u00A4';
constexpr std::wstring_view kDialogMember = L"DLG_ENT_TYPE";
constexpr unsigned kItemMembers = 9;

// Converts its numbers itself: the parser's own conversion overruns a table on an extreme exponent.
class JsonDocument : public rapidjson::Document {
public:
    bool Read(const std::string& text) {
        // Without recursion, so that no depth of nesting can overflow the stack.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::StringStream stream(text.c_str());
        bool isJson = false;
        auto parse = [&](auto&) { return isJson = !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError(); };
        Populate(parse);
        return isJson;
    }

    // The parser calls it for each number. One that no double holds ends the reading.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        const auto readsAs = [&](auto& number) {
            const auto [end, error] = std::from_chars(digits, digits + length, number);
            return error == std::errc() && end == digits + length;
        };
        if (int whole = 0; readsAs(whole)) return Int(whole);
        double real = 0.0;
        return readsAs(real) && Double(real);
    }
};

// The parser's getters only assert the type.
void RequireType(bool matches) {
    if (!matches) throw new DataException(L"Pipe data value of the wrong type");
}

CString TextOf(const Json& value) {
    RequireType(value.IsString());
    return FromUtf8({value.GetString(), value.GetStringLength()});
}

int IntOf(const Json& value) {
    RequireType(value.IsInt());
    return value.GetInt();
}

double RealOf(const Json& value) {
    RequireType(value.IsNumber());
    return value.GetDouble();
}

// The members count by their position, whatever their names.
std::optional<CSchemePipeDataItem> ReadItem(const Json& object) {
    RequireType(object.IsObject());
    if (object.MemberCount() != kItemMembers) return std::nullopt;
    const auto member = [&](int position) -> const Json& { return object.MemberBegin()[position].value; };

    CSchemePipeDataItem item;
    item.definition = CDataConfiguration::GetInstance()->GetDefinition(TextOf(member(0)));
    if (!item.definition) return std::nullopt;
    item.label = TextOf(member(1));
    if (item.label.IsEmpty()) item.label = item.definition->GetName();
    item.field2 = IntOf(member(2));
    item.field3 = RealOf(member(3));
    item.field4 = IntOf(member(4));
    item.field5 = IntOf(member(5));
    item.field6 = TextOf(member(6));
    item.field7 = TextOf(member(7));
    item.field8 = IntOf(member(8));
    return item;
}

}  // namespace

SchemePipeData ParseSchemePipeData(CString text) {
    text.Replace(kStoredQuote, L'"');
    JsonDocument document;
    if (!document.Read(ToUtf8(text))) return {};
    RequireType(document.IsObject());

    SchemePipeData items;
    for (int position = 0; position < static_cast<int>(document.MemberCount()); ++position) {
        const auto& member = document.MemberBegin()[position];
        if (TextOf(member.name) == kDialogMember) continue;
        if (auto item = ReadItem(member.value)) items.try_emplace(position, std::move(*item));
    }
    return items;
}

}  // namespace TevGis::Data
