// The base of the exceptions that modules throw as heap objects, which the catcher deletes.
#pragma once

#include "host/os/cstring.h"

class CException {
public:
    virtual ~CException();

    // What the host shows when the exception leaves a command.
    virtual CString GetErrorMessage() const = 0;

    void Delete() { delete this; }
};
