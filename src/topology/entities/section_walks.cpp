// The walks from a section through the network.
#include "topology/entities/section.h"

namespace TevGis::Topology {

namespace {

bool IsPlainJunction(const NodePtr& node) {
    return node && node->IsEquipmentTypeZero();
}

}  // namespace

bool CSection::HasJunctionEnd() const {
    return IsPlainJunction(GetStartNodeRef()) || IsPlainJunction(GetEndNodeRef());
}

// A run of sections can be as long as the network, so the walk keeps a stack of its own.
void CSection::CollectConnectedSections(std::set<SectionPtr>& visited) const {
    std::vector<const CSection*> pending{this};
    std::vector<SectionPtr> neighbours;
    while (!pending.empty()) {
        const CSection* section = pending.back();
        pending.pop_back();

        neighbours.clear();
        for (const NodePtr& node : {section->GetStartNodeRef(), section->GetEndNodeRef()}) {
            if (IsPlainJunction(node)) node->GetConnectedSectionObjects(neighbours);
        }
        for (const SectionPtr& neighbour : neighbours) {
            if (neighbour && visited.insert(neighbour).second) pending.push_back(neighbour.get());
        }
    }
}

void CSection::CollectLinkedSections(std::vector<SectionPtr>& out) const {
    out.clear();
    std::set<const CSection*> visited{this};
    for (size_t next = 0; next <= out.size(); ++next) {
        std::vector<boost::shared_ptr<CEntity>> linked;
        (next == 0 ? this : out[next - 1].get())->CountLinkedAtStart(linked);
        for (const auto& entity : linked) {
            const SectionPtr section = boost::dynamic_pointer_cast<CSection>(entity);
            if (section && visited.insert(section.get()).second) out.push_back(section);
        }
    }
}

int CSection::CountLinkedAtStart(std::vector<boost::shared_ptr<CEntity>>& out) const {
    boost::shared_ptr<CEntity> linked;
    if (const NodePtr& node = GetStartNodeRef()) node->QueryLinkedEntity(linked);
    if (linked) out.push_back(linked);
    return static_cast<int>(out.size());
}

int CSection::CountLinkedAtEnd(std::vector<boost::shared_ptr<CEntity>>& out) const {
    if (const NodePtr& node = GetEndNodeRef()) node->CollectLinkedEntities(out);
    return static_cast<int>(out.size());
}

}  // namespace TevGis::Topology
