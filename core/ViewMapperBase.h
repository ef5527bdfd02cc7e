#pragma once

// What the core services need of the floor-plan view's mapper: conversions of
// lengths between device pixels and world units (tenths of a millimetre) at
// the view's current zoom. The floor-plan view installs its mapper when it is
// made and removes it (null) before destroying it; until then none is there
// and the device-length operations of the unit service do nothing.
class CViewMapperBase {
public:
    virtual int DeviceToWorldLength(int deviceLength) = 0;
    virtual int WorldToDeviceLength(int worldLength) = 0;
    virtual double GetZoom() = 0;
    // Refuses a zoom of 0 or less (false, no change); otherwise sets the
    // view's zoom factor (1.0 is 100 %) and answers true.
    virtual bool SetZoom(float zoom) = 0;

protected:
    ~CViewMapperBase() = default;
};

// The installed mapper, or null. Not owned.
CViewMapperBase* GetInstalledViewMapper();
void InstallViewMapper(CViewMapperBase* mapper);
