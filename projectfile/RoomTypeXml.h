#pragma once

#include <string>

class CObjectList;
class CTagList;
class CXMLFormatList;

// The room-type names file: the five label lists of the settings store (room,
// hallway, closet, landing and stairway names) under one top-level element
// "ModellingType", written without the document header. Its children are
// "RoomType", "HallwayType", "ClosetType", "LandingType" and "StairwayType",
// always all five and in that order, each with one "Type" child per name.

// Appends a new "ModellingType" element built from the five lists to the
// caller's document list. Nothing for a null list; fileName is not used.
void ExportRoomTypeDefaults(const std::string& fileName, CXMLFormatList* list);
// Replaces the five lists from the children of a "ModellingType" element:
// each list gets the names of its kind's element in document order, then its
// default name ("Room1", "Hallway1", "Closet1", "Landing1", "Stairway1") at
// the end. Nothing for a null list; fileName is not used.
void ImportRoomTypeDefaults(const std::string& fileName, const CXMLFormatList* children);

// The element with one "Type" child per string (heap std::string entries);
// null for a null list.
CTagList* WriteTypeList(const char* elementName, CObjectList* names);
// Appends new strings with the texts of the node's "Type" children, in
// document order. Nothing for a null node or one without children.
void ReadTypeList(const CTagList* node, CObjectList* names);

// The files behind the Project Directories page. Export writes the file
// (throws what CXMLWriter throws). Import reads the file and replaces the
// lists; a file that cannot be read, or whose first top-level "ModellingType"
// is missing or has no children, throws CTextException 41448 and leaves every
// list as it was.
void ExportRoomTypeFile(const std::string& path);
void ImportRoomTypeFile(const std::string& path);
