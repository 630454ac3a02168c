// Catches the framework's exceptions, which are thrown as heap objects.
#pragma once

#include <memory>

#include "kestil/exceptions.h"

// The title and message of what the action throws; empty when it throws nothing.
template <class Action>
CString ThrownBy(Action action) {
    try {
        action();
    } catch (TevGis::TevException* thrown) {
        return std::unique_ptr<TevGis::TevException>(thrown)->GetFullMessage();
    }
    return {};
}
