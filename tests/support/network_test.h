// The fixture of tests that need a small network: it draws each entity and enters it in its topology.
#pragma once

#include <string_view>

#include <boost/smart_ptr/make_shared_object.hpp>

#include "tests/support/drawing_test.h"
#include "topology/storage/topology_multi_storage.h"

// A storage as a "tpl" document.
CString TopologyXml(const TevGis::Topology::CTopologyStorage& storage);

// Starts with a new drawing and an empty network topology.
class NetworkTest : public DrawingTest {
protected:
    using NodePtr = TevGis::Topology::NodePtr;
    using SectionPtr = TevGis::Topology::SectionPtr;

    NetworkTest();

    static TevGis::Topology::CTopologyStorage& Network();

    // A node of the network, drawn as a point.
    static NodePtr AddNode(const CString& guid, const AcGePoint3d& position);

    // A section that both nodes list, drawn as a line. A radius other than 0 makes it an arc.
    static SectionPtr AddSection(const CString& guid, const NodePtr& start, const NodePtr& end, double radius = 0.0);

    // A point of the current drawing's auxiliary topology, drawn as a point.
    template <class Point = TevGis::Topology::CNode>
    static boost::shared_ptr<Point> AddAuxPoint(const CString& guid, const AcGePoint3d& position, int nodeType) {
        auto point = boost::make_shared<Point>();
        point->SetNodeType(nodeType);
        Place(point, guid, position, TevGis::Topology::CurrentAuxStorage());
        return point;
    }

    // Writes the value of a data definition, such as "LEVEL_LINE_0".
    template <class Value>
    static void SetValue(TevGis::Topology::CEntity& entity, std::wstring_view id, const Value& value) {
        SetBox(entity, id, TevGis::Data::CDataBox(value));
    }

    // Stores the "gisSystem" elements as the drawing's systems, and has the system manager read them.
    static void UseSystems(std::wstring_view elements);

    // Stores the network in the drawing, where the connector finds it.
    static void StoreNetwork();

private:
    static void Place(const NodePtr& node, const CString& guid, const AcGePoint3d& position,
                      TevGis::Topology::CTopologyStorage& storage);
    static void SetBox(TevGis::Topology::CEntity& entity, std::wstring_view id, const TevGis::Data::CDataBox& value);
};
