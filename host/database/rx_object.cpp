#include "host/database/rx_object.h"

const AcRxClass* AcRxObject::desc() {
    static const AcRxClass type("AcRxObject", nullptr, "");
    return &type;
}

const AcRxClass* AcRxObject::isA() const {
    return desc();
}

AcRxObject* AcRxObject::clone() const {
    return nullptr;
}
