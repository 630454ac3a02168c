// Somebody who has a say in the changes to a catalog kind.
#pragma once

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "kestil/export.h"

namespace TevGis::Data {

// Implemented by other modules, which rely on the order of the operations. An answer of 0 refuses.
class KESTIL_API ICatalogListener {
public:
    virtual int Confirm(int64_t value) = 0;
    virtual int ConfirmObject(boost::shared_ptr<void> object) = 0;

    virtual ~ICatalogListener() = default;
};

}  // namespace TevGis::Data
