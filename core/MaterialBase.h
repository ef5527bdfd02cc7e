#pragma once

#include <string>

// What the core services read of a material record. The material records
// themselves (CMaterial) and their database belong to the materials library,
// which builds on the core; CMaterial implements this interface.
class CMaterialBase {
public:
    // The material's stable id (it survives saving and reopening).
    virtual int GetId() const = 0;
    // 0 Carpet, 1 Vinyl, 2 Tile, 3 Laminate, 4 Hardwood, 5 made from a tile
    // pattern.
    virtual int GetType() const = 0;
    // Roll width of roll goods, piece width of tiles and planks (tenths of a
    // millimetre).
    virtual int GetWidth() const = 0;
    // Piece length of tiles and planks (tenths of a millimetre).
    virtual int GetLength() const = 0;
    // Grout joint width of a tile (tenths of a millimetre).
    virtual int GetGroutWidth() const = 0;
    // Pieces in one carton or box.
    virtual float GetCartonCount() const = 0;
    // Price per sales unit.
    virtual double GetUnitPrice() const = 0;
    // The sales unit name ("MR", "SF", ...), written into out and returned.
    virtual std::string& GetUnitName(std::string& out) const = 0;
    // The linear unit name ("MR", "LF", ...), written into out and returned.
    virtual std::string& GetLengthUnit(std::string& out) const = 0;

protected:
    ~CMaterialBase() = default;
};

// What the settings store needs of the material database. The database
// installs itself when it is made; the store finds no material while none is
// installed.
class CMaterialDatabaseBase {
public:
    virtual int GetCount() = 0;
    // Null outside 0 .. count - 1.
    virtual CMaterialBase* GetAt(int index) = 0;
    virtual void SetCurrentIndex(int index) = 0;

protected:
    ~CMaterialDatabaseBase() = default;
};

// The installed database, or null. Not owned.
CMaterialDatabaseBase* GetInstalledMaterialDatabase();
void InstallMaterialDatabase(CMaterialDatabaseBase* database);
