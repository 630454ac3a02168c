/*
 * Forwards the exported static calls to the one CNetworkConnector, which holds all state between
 * them. Open, IsOpen and GetSystems pass its bool on as an int. The list calls append to the
 * caller's vector and do not empty it first.
 */
#include "kestil/connector.h"

#include "module/network_connector.h"

int CKestilConnector::Open() {
    return CNetworkConnector::GetInstance().Open();
}

int CKestilConnector::IsOpen() {
    return CNetworkConnector::GetInstance().IsOpen();
}

void CKestilConnector::Close() {
    CNetworkConnector::GetInstance().Close();
}

int CKestilConnector::GetSystems(std::vector<CKestilSystem*>& systems) {
    return CNetworkConnector::GetInstance().GetSystems(systems);
}

void CKestilConnector::GetSystemNodes(std::vector<CKestilNode*>& nodes, const CKestilSystem* system) {
    CNetworkConnector::GetInstance().GetNodes(nodes, system);
}

void CKestilConnector::GetSystemSections(std::vector<CKestilSection*>& sections, const CKestilSystem* system) {
    CNetworkConnector::GetInstance().GetSections(sections, system);
}
