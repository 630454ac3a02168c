// The benchmarks' workload: the sample town, grown to any number of nodes and as many sections.
#pragma once

#include <random>
#include <vector>

#include "topology/storage/topology_storage.h"

// Opens the town's drawing for as long as it lives, and keeps its systems, catalogs and layers. The town's network
// makes way for the city's nodes, which are drawn and entered in the network topology. The same size always gives the
// same city.
class City {
public:
    explicit City(int size);
    City(const City&) = delete;
    City& operator=(const City&) = delete;
    ~City();

    const std::vector<TevGis::Topology::NodePtr>& Nodes() const { return m_nodes; }

    // The node that the section from node `index` drains into.
    const TevGis::Topology::NodePtr& Downstream(int index) const { return m_nodes[m_downstream[index]]; }

    // The values of that section: the levels, the pipe and the system, but no name.
    boost::shared_ptr<TevGis::Data::CProperties> SectionValues(int index) const;

    // Draws that section and has both of its nodes list it.
    TevGis::Topology::SectionPtr AddSection(int index);

private:
    void TakeTownAsPattern();
    void AddNode(int index);
    CString RandomGuid();

    std::mt19937 m_random;
    std::vector<TevGis::Topology::NodePtr> m_townNodes;
    std::vector<TevGis::Topology::SectionPtr> m_townSections;
    std::vector<TevGis::Topology::NodePtr> m_nodes;
    std::vector<int> m_downstream;
};
