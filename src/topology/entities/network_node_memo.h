// Where the network topology keeps the node of a GUID, remembered between uses.
#pragma once

#include <cstdint>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/os/cstring.h"

namespace TevGis::Topology {

class CNode;

// A section names its nodes by GUID and looks them up at every use. The memo answers as that lookup does, and looks
// again once the network's node index has changed in any way or the GUID is another text: it holds the text it looked
// up, so a text that changes is a text of other characters in memory. It remembers where the index keeps the node, and
// the node itself for the uses that need no more, as a place that is not in the processor's cache costs as much as the
// rest of a use.
class CNetworkNodeMemo {
public:
    // The network's own entry, good for as long as that entry is; empty when the node is missing or there is no network
    // topology.
    const boost::shared_ptr<CNode>& Find(const CString& guid) const;
    // The node of that entry; null when it is missing.
    CNode* FindNode(const CString& guid) const {
        Find(guid);
        return m_node;
    }

private:
    mutable CString m_guid;
    mutable const boost::shared_ptr<CNode>* m_entry = nullptr;
    mutable CNode* m_node = nullptr;
    mutable uint64_t m_stamp = 0;  // the index's stamp at the lookup; 0 before any
};

}  // namespace TevGis::Topology
