/*
 * Carries out one run of the host: it opens the drawing, loads the modules, executes the commands
 * and closes everything again. HostRun keeps the first failure, after which modules and commands
 * are skipped but Close still runs. Calls into modules pass through Guard, which turns exceptions
 * into failures. What is printed goes to standard output through a listener, while failures and
 * warnings go to standard error.
 */
#include "host/app/host_run.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/loaded_application.h"
#include "host/editor/support_path.h"
#include "host/os/exception.h"
#include "host/os/unicode.h"

namespace {

// One line on standard error.
void Report(CString message) {
    message.Replace(L"\r", L"");
    // Trimmed before the replacement, so a break at the end does not turn into a space.
    message.Trim().Replace(L'\n', L' ');
    std::fprintf(stderr, "kestil-host: %s\n", ToUtf8(message).c_str());
}

// Modules begin a line with a line break, where a terminal ends one with it. So the break before the first line is
// left out and the last line gets one; all else passes unchanged.
class StandardOutput {
public:
    StandardOutput() {
        // The listener holds `this`, so the object must not be copied, and its destructor has to
        // remove the listener.
        SetPrintListener([this](std::wstring_view text) {
            m_bytes.clear();
            AppendUtf8(m_bytes, text);
            Write(m_bytes);
        });
    }
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;
    ~StandardOutput() { SetPrintListener({}); }

    // False when the output could not take everything.
    bool Finish() {
        if (m_inLine) Write("\n");
        // Output is buffered, so a full disk may show only in the flush; ferror tells of writes
        // that failed earlier.
        return std::fflush(stdout) == 0 && !std::ferror(stdout);
    }

private:
    void Write(std::string_view bytes) {
        if (bytes.empty()) return;
        // Only one break is dropped: "\n\nA" comes out as "\nA". A first print of "\n" alone uses
        // this up as well, and the next print keeps its break.
        if (!std::exchange(m_hasBegun, true) && bytes.front() == '\n') return Write(bytes.substr(1));
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        m_inLine = bytes.back() != '\n';
    }

    bool m_hasBegun = false;
    bool m_inLine = false;
    std::string m_bytes;  // one print at a time, in a buffer that is kept
};

class HostRun {
public:
    // The first failure, if there was one.
    std::optional<CString> Run(const HostOptions& options) {
        OpenDrawing(options.drawing);
        for (const CString& path : options.modules) LoadModule(path);
        for (const CString& name : options.commands) RunCommand(name);
        Close();
        return m_failure;
    }

private:
    void OpenDrawing(const CString& path) {
        CString error;
        const AcApDocument* document = acDocManagerPtr()->openDocument(path, error);
        if (!document) return Fail(L"cannot open the drawing " + error);
        // Warnings are only reported; the run goes on.
        for (const CString& warning : document->database()->readWarnings()) ReportWarning(warning);
    }

    void LoadModule(const CString& path) {
        if (m_failure) return;
        CString error;
        std::unique_ptr<LoadedApplication> loaded = LoadedApplication::Load(path, error);
        if (!loaded) return Fail(L"cannot load the module " + error);
        // A module named twice starts once. The second handle is released here, before any message
        // is sent through it.
        if (std::ranges::any_of(m_modules, [&](const auto& other) { return other->IsSameModule(*loaded); })) return;

        // Listed before its first message, so that Close also releases a module that refuses to
        // start or throws.
        LoadedApplication& module = *m_modules.emplace_back(std::move(loaded));
        Guard(L"cannot load the module " + path, [&] {
            if (module.Send(AcRx::kInitAppMsg) != AcRx::kRetOK) {
                return Fail(FormatText(L"cannot load the module %s: it refused to start", path));
            }
            module.Send(AcRx::kLoadDwgMsg);
        });
    }

    void RunCommand(const CString& name) {
        if (m_failure) return;
        Guard(FormatText(L"the command \"%s\" failed", name), [&] {
            if (acedRegCmds()->execute(name) != Acad::eOk) Fail(FormatText(L"unknown command \"%s\"", name));
        });
    }

    // Later modules may use earlier ones, so they go first.
    void Close() {
        // Every module hears that the drawing goes while it is still open, and none is released
        // until it has been closed.
        for (auto module = m_modules.rbegin(); module != m_modules.rend(); ++module) {
            SendIfInitialised(**module, AcRx::kUnloadDwgMsg);
        }
        Guard(L"cannot close the drawing", [] {
            for (AcApDocument* document : acDocManagerPtr()->documents()) acDocManagerPtr()->closeDocument(document);
        });
        // Each module gets its last message before pop_back releases it, and the ones it may use
        // are still loaded then.
        for (; !m_modules.empty(); m_modules.pop_back()) SendIfInitialised(*m_modules.back(), AcRx::kUnloadAppMsg);
    }

    void SendIfInitialised(LoadedApplication& module, AcRx::AppMsgCode message) {
        if (module.IsInitialised()) Guard(L"cannot unload a module", [&] { module.Send(message); });
    }

    // Calls into a module. What that throws is dealt with here, while the module is still in memory.
    template <class Call>
    void Guard(const CString& context, Call call) {
        const auto failWith = [&](const CString& reason) { Fail(FormatText(L"%s: %s", context, reason)); };
        try {
            call();
        } catch (CException* exception) {
            // An exception thrown as a pointer belongs to the one who catches it. Its message is
            // read first, as it is gone after the deletion.
            failWith(exception->GetErrorMessage());
            exception->Delete();
        } catch (std::exception* exception) {
            failWith(FromUtf8(exception->what()));
            delete exception;
        } catch (const std::exception& exception) {
            failWith(FromUtf8(exception.what()));
        } catch (...) {
            failWith(L"unknown exception");
        }
    }

    void Fail(const CString& message) {
        // Later failures, such as those during closing, do not replace the first.
        if (!m_failure) m_failure = message;
    }

    std::vector<std::unique_ptr<LoadedApplication>> m_modules;
    std::optional<CString> m_failure;
};

}  // namespace

bool RunDrawing(const HostOptions& options) {
    SetSupportPath(options.supportFolders);
    StandardOutput output;
    // The HostRun is a temporary that ends with this statement, while the output still listens, so
    // what modules print as they are unloaded is not lost.
    std::optional<CString> failure = HostRun().Run(options);
    // Finish stands first in the condition because it must run after a failure too: it ends the
    // last line and flushes before the failure is reported.
    if (!output.Finish() && !failure) failure = L"cannot write to standard output";
    if (failure) ReportFailure(*failure);
    return !failure;
}

void ReportFailure(CString message) {
    Report(std::move(message));
}

void ReportWarning(const CString& message) {
    Report(L"warning: " + message);
}
