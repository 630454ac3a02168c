/*
 * Builds the exceptions' titles and messages. The shorter constructors delegate until the one with
 * title and message stores both, and the derived classes only supply their own title.
 */
#include "kestil/exceptions.h"

namespace TevGis {
namespace {

constexpr const wchar_t* kUnknownError = L"unknown error";

}  // namespace

TevException::TevException() : TevException(kUnknownError) {}
TevException::TevException(const wchar_t* message) : TevException(L"TEV GIS Exception", message) {}
TevException::TevException(const wchar_t* title, const wchar_t* message) : m_message(message), m_title(title) {}
TevException::~TevException() = default;

// Joins the parts when asked, so later SetTitle and SetMessage calls count. A default TevException
// gives "TEV GIS Exception: unknown error".
CString TevException::GetFullMessage() const {
    return m_title + L": " + m_message;
}

void TevException::SetTitle(const wchar_t* title) {
    m_title = title;
}

void TevException::SetMessage(const wchar_t* message) {
    m_message = message;
}

// Passes the fallback message on, so the title is written in one constructor only.
ConfigurationFileException::ConfigurationFileException() : ConfigurationFileException(kUnknownError) {}
ConfigurationFileException::ConfigurationFileException(const wchar_t* message)
    : TevException(L"Configuration file exception", message) {}
ConfigurationFileException::~ConfigurationFileException() = default;

Data::DataException::DataException(const wchar_t* message) : TevException(L"Data Layer exception", message) {}
Data::DataException::~DataException() = default;

}  // namespace TevGis
