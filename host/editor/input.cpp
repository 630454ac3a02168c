#include "host/editor/input.h"

#include <queue>
#include <utility>

#include "host/database/entities/block_reference.h"
#include "host/database/group_codes.h"
#include "host/database/host_access.h"
#include "host/editor/selection.h"

namespace {

struct UserAction {
    enum Kind { kPoint, kCursorMove, kKeyword, kPick, kEnter, kCancel };

    Kind kind;
    AcGePoint3d point = {};
    CString typed = {};
    AcDbObjectId entity = {};
    std::vector<AcDbObjectId> containers = {};
};

std::queue<UserAction> queuedActions;
std::vector<ShownPrompt> shownPrompts;
ShownPrompt nextPrompt;
CString lastKeyword;

UserAction NextAction() {
    if (queuedActions.empty()) return {UserAction::kCancel};
    UserAction action = std::move(queuedActions.front());
    queuedActions.pop();
    return action;
}

// Uses up what acedInitGet has prepared.
ShownPrompt ShowPrompt(std::wstring_view text, const AcGePoint3d* rubberBandFrom = nullptr) {
    ShownPrompt prompt = std::exchange(nextPrompt, {});
    prompt.text = text;
    if (rubberBandFrom) prompt.rubberBandFrom = *rubberBandFrom;
    shownPrompts.push_back(prompt);
    return prompt;
}

// The user may type the capitals alone, or the keyword's start up to at least its last capital.
bool StandsFor(const CString& typed, const CString& keyword) {
    CString capitals;
    int shortestStart = keyword.GetLength();
    for (int index = 0; index < keyword.GetLength(); ++index) {
        if (ToLower(keyword[index]) == keyword[index]) continue;
        capitals += keyword[index];
        shortestStart = index + 1;
    }
    if (typed.IsEmpty()) return false;
    return EqualNoCase(typed, capitals) ||
           (typed.GetLength() >= shortestStart && EqualNoCase(typed, keyword.Left(typed.GetLength())));
}

bool AcceptKeyword(const CString& typed, const CString& keywords) {
    const CString list = keywords + L' ';
    for (int start = 0, end = 0; (end = list.Find(L' ', start)) >= 0; start = end + 1) {
        const CString keyword = list.Mid(start, end - start);
        if (!StandsFor(typed, keyword)) continue;
        lastKeyword = keyword;
        return true;
    }
    return false;
}

bool TellOfCursorMove(DragCallback callback, const AcGePoint3d& point) {
    ads_point cursor = {point.x, point.y, point.z};
    ads_matrix transform = {};
    return callback(cursor, transform) == RTNORM;
}

int AskForPoint(const ShownPrompt& prompt, DragCallback callback, AcGePoint3d& result) {
    for (;;) {
        const UserAction action = NextAction();
        switch (action.kind) {
        case UserAction::kPoint: result = action.point; return RTNORM;
        case UserAction::kCursorMove:
            if (callback && !TellOfCursorMove(callback, action.point)) return RTCAN;
            break;
        case UserAction::kKeyword:
            if (AcceptKeyword(action.typed, prompt.keywords)) return RTKWORD;
            break;
        case UserAction::kEnter:
            if (!(prompt.flags & RSG_NONULL)) return RTNONE;
            break;
        case UserAction::kPick: break;
        case UserAction::kCancel: return RTCAN;
        }
    }
}

int ReportPick(const UserAction& pick, ads_name entity, AcGeMatrix3d& transform, resbuf** containers) {
    if (!PeekObject<AcDbEntity>(pick.entity)) return RTERROR;
    ResbufChain chain;
    AcGeMatrix3d toWorld;
    for (const AcDbObjectId id : pick.containers) {
        const auto* reference = PeekObject<AcDbBlockReference>(id);
        if (!reference) return RTERROR;
        toWorld = reference->blockTransform() * toWorld;
        chain.Append(RTENAME, id);
    }
    acdbGetAdsName(entity, pick.entity);
    transform = toWorld;
    *containers = chain.release();
    return RTNORM;
}

}  // namespace

int acedInitGet(int flags, std::wstring_view keywords) {
    nextPrompt.flags = flags;
    nextPrompt.keywords = keywords;
    return RTNORM;
}

int acedGetPoint(const AcGePoint3d* basePoint, std::wstring_view prompt, AcGePoint3d& result) {
    return AskForPoint(ShowPrompt(prompt, basePoint), nullptr, result);
}

int acedGetInput(CString& keyword) {
    keyword = lastKeyword;
    return keyword.IsEmpty() ? RTERROR : RTNORM;
}

int acedNEntSelP(std::wstring_view prompt, ads_name entity, AcGePoint3d& pickPoint, int pickFlag,
                 AcGeMatrix3d& transform, resbuf** containers) {
    if (pickFlag != 0) return RTERROR;
    ShowPrompt(prompt);
    for (;;) {
        const UserAction action = NextAction();
        switch (action.kind) {
        case UserAction::kPick: return ReportPick(action, entity, transform, containers);
        case UserAction::kPoint: pickPoint = action.point; return RTERROR;
        case UserAction::kEnter: return RTERROR;
        case UserAction::kCancel: return RTCAN;
        case UserAction::kCursorMove:
        case UserAction::kKeyword: break;
        }
    }
}

int acedDragGen(const ads_name set, std::wstring_view prompt, int, DragCallback callback, AcGePoint3d& result) {
    int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM) return RTERROR;
    return AskForPoint(ShowPrompt(prompt), callback, result);
}

void acedPostCommandPrompt() {
    ShowPrompt(L"\nCommand: ");
}

void QueuePoint(const AcGePoint3d& point) {
    queuedActions.push({.kind = UserAction::kPoint, .point = point});
}

void QueueCursorMove(const AcGePoint3d& point) {
    queuedActions.push({.kind = UserAction::kCursorMove, .point = point});
}

void QueueKeyword(const CString& typed) {
    queuedActions.push({.kind = UserAction::kKeyword, .typed = typed});
}

void QueuePick(AcDbObjectId entity, std::vector<AcDbObjectId> containers) {
    queuedActions.push({.kind = UserAction::kPick, .entity = entity, .containers = std::move(containers)});
}

void QueueEnter() {
    queuedActions.push({UserAction::kEnter});
}

void QueueCancel() {
    queuedActions.push({UserAction::kCancel});
}

const std::vector<ShownPrompt>& ShownPrompts() {
    return shownPrompts;
}
