/*
 * Answers acdbEntGet with a chain of result buffers. Objects describe themselves through the same
 * dxfOutFields that fills a DXF file, but ChainOutput keeps angles in radians and references as
 * object ids.
 */
#include "host/database/host_access.h"
#include "host/dxf/dxf_output.h"
#include "host/os/unicode.h"

namespace {

class ChainOutput : public DxfOutput {
public:
    // Hands the chain over to the caller, who must free it; m_chain no longer owns it.
    resbuf* Release() { return m_chain.release(); }

    void Utf8(int code, std::string_view text) override { m_chain.Append(code, FromUtf8(text)); }
    void Int(int code, int64_t number) override { m_chain.Append(code, number); }
    void Real(int code, double number) override { m_chain.Append(code, number); }
    void Angle(int code, double radians) override { m_chain.Append(code, radians); }
    void Point(int code, const AcGePoint3d& point) override { m_chain.Append(code, point); }
    void Point2d(int code, const AcGePoint2d& point) override { m_chain.Append(code, AtHeight(point, 0.0)); }
    void Bytes(int code, std::string_view bytes) override { m_chain.AppendBytes(code, bytes); }
    void Id(int code, AcDbObjectId id) override { m_chain.Append(code, Holds(id) ? id : AcDbObjectId()); }
    // There is no list of held objects here: a reference counts if the database can supply its
    // object, otherwise Id appends a null id.
    bool Holds(AcDbObjectId id) const override { return PeekObject<AcDbObject>(id) != nullptr; }

private:
    ResbufChain m_chain;
};

}  // namespace

resbuf* acdbEntGet(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    const auto* object = PeekObject<AcDbObject>(id);
    if (!object) return nullptr;

    ChainOutput out;
    // These four groups are not part of dxfOutFields, so they are put in front here.
    out.Id(AcDb::kDxfEntityName, id);
    out.Utf8(AcDb::kDxfStart, object->dxfName());
    out.Text(AcDb::kDxfHandle, id.handle().ascii());
    out.Id(AcDb::kDxfSoftPointerId, object->ownerId());
    object->dxfOutFields(out);
    return out.Release();
}
