#include "foundation/text/guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

CString CreateGuidString() {
    return CString(boost::uuids::to_wstring(boost::uuids::random_generator()())).MakeUpper();
}

CString& CreateGuidString(CString& guid) {
    return guid = CreateGuidString();
}
