// How a holder of drawing state that is stored as XML is told to load or restore it.
#pragma once

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/os/cstring.h"

namespace TevGis::Topology {

// `name` says which state is meant; a holder ignores the names of others.
class _CXMLHandlerNotifier {
public:
    virtual ~_CXMLHandlerNotifier() = default;

    // Restores the state that was recorded under the step.
    virtual void RestoreStep(boost::shared_ptr<CString> name, const CString& step) = 0;
    virtual void OnNotify(boost::shared_ptr<CString> name) = 0;
    // Loads the state that the drawing stores, and records it under the step.
    virtual void LoadStep(boost::shared_ptr<CString> name, const CString& step) = 0;
};

}  // namespace TevGis::Topology
