/*
 * Asks the user for input in the drawing editor: a text or number from a picked entity, a yes or
 * no, or a series of points. Both text functions go through PickText, which yields nothing when an
 * operation is running, the pick fails or the entity holds no text; the caller's own value then
 * stands.
 */
#include "foundation/interaction/user_questions.h"

#include <optional>

#include "data/config/module_configuration.h"
#include "data/notification/notification_framework.h"
#include "foundation/cad/document_lock.h"
#include "foundation/interaction/command_prompt.h"
#include "foundation/interaction/temporary_graphics.h"
#include "host/database/group_codes.h"
#include "host/editor/command_line.h"
#include "host/editor/graphics.h"
#include "host/editor/input.h"
#include "host/editor/view.h"
#include "host/os/numbers.h"
#include "host/ui/message_box.h"

using TevGis::MessageText;
using TevGis::Notification::CNotificationFramework;
using TevGis::Notification::COperationScope;
using TevGis::Utility::CCommandPrompt_Point;

namespace {

constexpr uint32_t kPickPointMessage = 202;
constexpr uint32_t kPickTextMessage = 7323;
constexpr uint32_t kTooFewPointsMessage = 10576;
constexpr uint32_t kYesNoMessage = 50005;

constexpr wchar_t kProductCaption[] = L"Tevworks";

std::optional<CString> FirstTextOfGroup(const ResbufChain& definition, int group) {
    for (const resbuf& item : definition) {
        if (item.restype == group) return TextOf(item);
    }
    return std::nullopt;
}

std::optional<CString> TextOfEntity(const ads_name entity) {
    const ResbufChain definition(acdbEntGet(entity));
    // A definition without a type gives an empty string here, which fails the test below like any
    // other type that is not text.
    const CString type = FirstTextOfGroup(definition, AcDb::kDxfStart).value_or(CString());
    if (type != L"TEXT" && type != L"ATTRIB" && type != L"MTEXT") return std::nullopt;
    return FirstTextOfGroup(definition, AcDb::kDxfText);
}

std::optional<CString> PickText(std::wstring_view operationName) {
    if (CNotificationFramework::GetInstance()->IsOperationRunning()) return std::nullopt;
    const COperationScope operation(operationName);
    const CDocumentLock lock;
    // The pick takes place in the drawing view, so the focus must move there from wherever the
    // question was asked.
    acedGetAcadDwgView()->SetFocus();

    ads_name entity;
    AcGePoint3d pickPoint;
    AcGeMatrix3d transform;
    ResbufChain containers;
    const int answer =
        acedNEntSelP(MessageText(kPickTextMessage), entity, pickPoint, 0, transform, containers.receive());
    const std::optional<CString> text = answer == RTNORM ? TextOfEntity(entity) : std::nullopt;
    acedPostCommandPrompt();
    return text;
}

}  // namespace

double GetNumberFromDrawing(double defaultValue) {
    const std::optional<CString> text = PickText(L"SET_LL_GETFROMDWG");
    // The default stands in only when no text was picked. A text that does not start with a number
    // gives 0, and "12.5 m" gives 12.5.
    return text ? _wtof(*text) : defaultValue;
}

BOOL GetStringFromDrawing(CString& text) {
    const std::optional<CString> picked = PickText(L"COMMAND_GETSTRINGFROMDWG");
    if (picked) text = *picked;
    return picked.has_value();
}

BOOL AskYesNo(const wchar_t* text, const wchar_t* caption, CWnd* parent) {
    // Anything but Yes counts as no, even a box that could not be shown.
    return MessageBoxW(parent ? parent : acedGetAcadFrame(), text ? CString(text) : MessageText(kYesNoMessage),
                       caption ? caption : kProductCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int PickPolyline(AcGePoint3dArray& points) {
    CCommandPrompt_Point prompt(MessageText(kPickPointMessage).GetString(), L"");
    prompt.SetAllowEmpty(true);
    // Any answer but a point ends the loop and keeps the points so far. Each new point becomes the
    // base of the next prompt, so three picks into an empty array draw two lines.
    while (prompt.Prompt() == CCommandPrompt_Point::kPoint) {
        if (!points.isEmpty()) DrawLineTemporary(points.last(), prompt.GetPoint(), kXorColor, 0);
        points.append(prompt.GetPoint());
        prompt.SetBasePoint(prompt.GetPoint());
    }
    if (points.length() < 2) {
        acutPrintf(L"\n%s", MessageText(kTooFewPointsMessage));
        return Acad::eInvalidInput;
    }
    // Drawing the same segments a second time in XOR mode restores what was beneath them, so the
    // colour must match the one used in the loop.
    DrawPolylineTemporary(points, false, kXorColor, 0);  // takes the rubber lines off again
    return Acad::eOk;
}
