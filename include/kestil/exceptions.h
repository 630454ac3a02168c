// The exceptions that the module passes on. They are thrown as heap objects, which the catcher deletes.
#pragma once

#include "host/os/cstring.h"
#include "host/os/exception.h"
#include "kestil/export.h"

namespace TevGis {

class KESTIL_API TevException : public CException {
public:
    TevException();
    explicit TevException(const wchar_t* message);
    TevException(const wchar_t* title, const wchar_t* message);
    ~TevException() override;

    CString GetErrorMessage() const override { return GetFullMessage(); }

    // The title, a colon and the message.
    virtual CString GetFullMessage() const;
    virtual void SetTitle(const wchar_t* title);
    virtual void SetMessage(const wchar_t* message);

private:
    CString m_message;
    CString m_title;
};

// A configuration file, or a configuration stored in the drawing, is invalid or too new.
class KESTIL_API ConfigurationFileException : public TevException {
public:
    ConfigurationFileException();
    explicit ConfigurationFileException(const wchar_t* message);
    ~ConfigurationFileException() override;
};

namespace Data {

// A value is missing or not of a kind that the operation takes.
class KESTIL_API DataException : public TevException {
public:
    explicit DataException(const wchar_t* message);
    ~DataException() override;
};

}  // namespace Data
}  // namespace TevGis
