/*
 * Turns the XML text of a profile into data definitions and adds them to a repository. Form, root
 * element and version are checked before the first definition is added, so a failure there leaves
 * the repository unchanged. Attributes are translated on the way: message numbers into texts, a
 * row of digits into a bit mask, and class tags into readers and writers, which the configuration
 * must already hold.
 */
#include "data/definitions/data_profile.h"

#include <array>

#include <boost/smart_ptr/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "data/definitions/data_configuration.h"
#include "data/definitions/data_definition_repository.h"
#include "foundation/text/string_lists.h"
#include "foundation/xml/xml_document.h"
#include "host/os/numbers.h"
#include "kestil/exceptions.h"

namespace TevGis::Data {
namespace {

constexpr int kProfileVersion = 1;

// An attribute that is present but empty counts as missing.
bool Has(XmlElement element, std::wstring_view attribute) {
    return !element.Raw(attribute).empty();
}

// A number other than 1 gives FALSE, even 2 or -1.
BOOL Flag(XmlElement element, std::wstring_view attribute) {
    return element.Int(attribute) == 1;
}

CString Message(XmlElement element, std::wstring_view attribute) {
    return MessageText(element.Int(attribute));
}

// "1/2;3" with each number replaced by its message.
CString GroupText(std::wstring_view numbers) {
    CStringArray groups;
    // The outer split gives "1/2" and "3", the inner one "1" and "2". With messages A, B and C the
    // result is "A/B;C". A part that is not a number becomes message number 0.
    for (const CString& group : SplitString(numbers, L';')) {
        CStringArray messages;
        for (const CString& number : SplitString(group, L'/')) messages.Add(MessageText(_wtoi(number)));
        groups.Add(JoinStrings(messages, L'/'));
    }
    return JoinStrings(groups, L';');
}

// Digits are read from the right. In "101" the last digit sets kPolygon (16), the middle one
// nothing and the first kSection (2), which gives 18.
int EntityKinds(std::wstring_view digits) {
    using namespace EntityKindBit;
    constexpr std::array kBitsFromLastDigit = {
        kPolygon, kPolygonNode, kSection, kSectionNode, kPointNode, kAssemblyScheme, kAssemblySchemeElement};
    int mask = 0;
    // The smaller size bounds the loop: a short text leaves the remaining bits clear, an empty one
    // gives 0, and digits before the last seven are ignored.
    for (size_t i = 0; i < std::min(digits.size(), kBitsFromLastDigit.size()); ++i) {
        if (digits[digits.size() - 1 - i] == L'1') mask |= kBitsFromLastDigit[i];
    }
    return mask;
}

CDataDefinition::PredefinedValuePtr ReadPredefinedValue(XmlElement value) {
    // Message numbers count only as a pair. If one is missing, both texts come from the plain
    // attributes.
    const bool hasMessages = Has(value, L"msgUi") && Has(value, L"msgV");
    return boost::make_shared<CDataDefinitionPredefinedValue>(
        hasMessages ? Message(value, L"msgUi") : value.Attribute(L"ui"),
        hasMessages ? Message(value, L"msgV") : value.Attribute(L"v"), kTextKind, value.Int(L"t"));
}

std::unique_ptr<CDataDefinition> ReadDefinition(XmlElement data, const CDataConfiguration& configuration) {
    auto definition = std::make_unique<CDataDefinition>(data.Attribute(L"id"), data.Attribute(L"eedTag"));
    definition->SetName(Message(data, L"msgName"));
    definition->SetDescription(Message(data, L"msgDescription"));
    definition->SetGroup(GroupText(data.Attribute(L"msgGroup")));
    definition->SetEditorId(data.Attribute(L"editorID"));
    definition->SetDependsOn(data.Attribute(L"dependsOn"));

    // These are set even when the attribute is missing, so the defaults of the class, such as a
    // size of 100, do not survive here.
    definition->SetDataType(data.Int(L"dataType"));
    definition->SetDataSize(data.Int(L"dataSize"));
    definition->SetSource(data.Int(L"source"));
    definition->SetEntityKinds(EntityKinds(data.Attribute(L"entityType")));

    definition->SetImportable(Flag(data, L"importable"));
    definition->SetExportable(Flag(data, L"exportable"));
    definition->SetUserCanChange(Flag(data, L"userCanChange"));
    definition->SetHidden(Flag(data, L"hidden"));
    definition->SetAllowReset(Flag(data, L"allowReset"));

    definition->SetDoCalculation(Flag(data, L"doCalculation"));
    definition->SetScaleFactor(data.Real(L"scaleFactor"));
    definition->SetOffset(data.Real(L"offset"));
    // SetMin also marks the limit as present, so calling it without the attribute would impose a
    // limit that the profile does not state.
    if (Has(data, L"min")) definition->SetMin(data.Real(L"min"));
    if (Has(data, L"max")) definition->SetMax(data.Real(L"max"));

    // An unknown class tag leaves null here, and reads or writes through this definition then
    // answer FALSE.
    definition->SetReader(configuration.FindReader(data.Attribute(L"rClassTag")));
    definition->SetWriter(configuration.FindWriter(data.Attribute(L"wClassTag")));
    // Document order matters: it becomes the order of the pick list, and of two equal values the
    // later one is found by key.
    for (const XmlElement value : data.Child(L"values").Children(L"value")) {
        definition->AddPredefinedValue(ReadPredefinedValue(value));
    }
    return definition;
}

// Elements that name a module in dllModule, or whose id starts with "!", are passed over without
// an error.
bool IsServedHere(XmlElement data) {
    return !Has(data, L"dllModule") && !data.Attribute(L"id").View().starts_with(L'!');
}

}  // namespace

void ReadDataProfile(const CString& text, const CDataConfiguration& configuration,
                     CDataDefinitionRepository& repository) {
    const CXmlDocument xml(text);
    const XmlElement profile = xml.Root(L"dataProfile");
    // Thrown as a pointer, so a handler must catch ConfigurationFileException*; a catch by
    // reference would not match.
    if (!xml.IsWellFormed() || !profile) throw new ConfigurationFileException(L"Invalid XML format - DataProfile.xml");
    // The version must match exactly, so a higher one is refused too.
    if (profile.Int(L"version") != kProfileVersion) {
        throw new ConfigurationFileException(L"Invalid XML version format - DataProfile.xml");
    }
    for (const XmlElement data : profile.Children(L"data")) {
        // Ownership passes to the repository here, so it must not be a view, which would never
        // delete the definition.
        if (IsServedHere(data)) repository.Add(ReadDefinition(data, configuration).release());
    }
}

}  // namespace TevGis::Data
