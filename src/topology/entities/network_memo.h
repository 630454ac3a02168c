// Where the network topology keeps the entity of a GUID, remembered between uses.
#pragma once

#include <cstdint>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/os/cstring.h"

namespace TevGis::Topology {

// Nodes and sections name each other by GUID and look each other up at every use. The memo answers as that lookup
// does, and looks again once the network's index of the kind has changed in any way or the GUID is another text: it
// holds the text it looked up, so a text that changes is a text of other characters in memory.
template <class Entity>
class CNetworkMemo {
public:
    // Empty when the entity is missing or there is no network topology.
    const boost::shared_ptr<Entity>& Find(const CString& guid) const;

private:
    mutable CString m_guid;
    mutable const boost::shared_ptr<Entity>* m_found = nullptr;
    mutable uint64_t m_stamp = 0;  // the index's stamp at the lookup; 0 before any
};

}  // namespace TevGis::Topology
