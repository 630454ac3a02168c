// Writes groups as the lines of a text DXF file.
#pragma once

#include <functional>
#include <string>

#include "host/dxf/dxf_output.h"

class DxfTextOutput : public DxfOutput {
public:
    // Is told of each value that a file cannot hold as it is.
    using LossListener = std::function<void(std::string_view what)>;

    DxfTextOutput(std::function<bool(AcDbObjectId)> holds, LossListener onLoss)
        : m_holds(std::move(holds)), m_onLoss(std::move(onLoss)) {}

    // The lines written since the last call.
    std::string TakeBytes();

    void Handle(int code, AcDbHandle handle);

    void Utf8(int code, std::string_view text) override;
    void Int(int code, int64_t number) override;
    void Real(int code, double number) override;
    void Angle(int code, double radians) override;
    void Point(int code, const AcGePoint3d& point) override;
    void Point2d(int code, const AcGePoint2d& point) override;
    void Bytes(int code, std::string_view bytes) override;
    void Id(int code, AcDbObjectId id) override;
    bool Holds(AcDbObjectId id) const override { return m_holds(id); }

private:
    void Group(int code, std::string_view value);

    std::function<bool(AcDbObjectId)> m_holds;
    LossListener m_onLoss;
    std::string m_bytes;
};
