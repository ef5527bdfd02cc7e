#pragma once

#include "projectfile/xml/AttrString.h"

#include <string>

class CFontDesc;
class CObjectList;
class CSystemSetting;
class CTagList;
class CXMLFormatList;

// "SystemSetting.xml": the settings store between runs. The document holds one
// root "project" (the writer's document header) with one child
// "systemsetting", whose children are the settings in this order: measurement,
// folders, estimator (with the default material), the seven fonts, the
// drawing defaults and label lists, the user and company texts, "pagesetup"
// and the top-level flags.
//
// Readers look elements up by name, so their order in a file does not matter.
// A missing element keeps the setting, except the default material and the
// fonts, which a missing element resets to none. Integer elements are read
// either leniently (a text that is not "-" and digits alone is ignored) or
// strictly (such a text throws CTextException 41446, which ends the load with
// the settings applied so far kept). An empty integer text reads as 0.
//
// The writers return new nodes that the caller owns or append to the child
// list they are given; each does nothing for a null argument.

CTagList* WriteSystemSettingsXml(CSystemSetting* settings);
void ReadSystemSettingsXml(CSystemSetting* settings, const CTagList* node);

void WriteMeasurementSettings(CSystemSetting* settings, CXMLFormatList* children);
void ReadMeasurementSettings(CSystemSetting* settings, const CXMLFormatList* children);
void WriteFolderSettings(CSystemSetting* settings, CXMLFormatList* children);
void ReadFolderSettings(CSystemSetting* settings, const CXMLFormatList* children);
void WriteEstimatorSettings(CSystemSetting* settings, CXMLFormatList* children);
void ReadEstimatorSettings(CSystemSetting* settings, const CXMLFormatList* children);

// "tslMSDefault", "tslMSMetric", "tslMSUS"; "tslMUDefault", "tslMUInch",
// "tslMUMeter", "tslMUCentimeter", "tslMUMillimeter"; "tslMFNoUsed",
// "tslMF64". A value outside the table is written as the empty text; a text
// outside it reads as 0.
CAttrString MeasurementSystemToText(int system);
int MeasurementSystemFromText(const CAttrString& text);
CAttrString MeasurementUnitToText(int unit);
int MeasurementUnitFromText(const CAttrString& text);
CAttrString MeasurementFractionToText(int fraction);
int MeasurementFractionFromText(const CAttrString& text);

// One font as an element "font" with textcolor, backgroundcolor, size, name,
// weight and italic.
CTagList* WriteFontXml(CFontDesc* font);
void ReadFontAttributes(CFontDesc* font, const CTagList* node);
// A new descriptor from the font factory with the element's attributes,
// handed to the process-wide font list, which owns it; null for null.
CFontDesc* ReadFontXml(const CTagList* node);
void WriteFontSettings(CSystemSetting* settings, CXMLFormatList* children);
void ReadFontSettings(CSystemSetting* settings, const CXMLFormatList* children);

void WriteDrawingDefaults(CSystemSetting* settings, CXMLFormatList* children);
void ReadDrawingDefaults(CSystemSetting* settings, const CXMLFormatList* children);
// kind + "labellist" with one kind + "label" child per entry; null for a null
// or empty list or an empty kind. The list holds heap std::string entries.
CTagList* WriteLabelList(CObjectList* list, const std::string& kind);
// Replaces the entries by the texts of the element's children (whatever
// their names), dropping repeats; nothing when the element has no children.
void ReadLabelList(CObjectList* list, const CTagList* node);
// Frees every entry and empties the list.
void ClearLabelList(CObjectList* list);

void WriteUserInfo(CSystemSetting* settings, CXMLFormatList* children);
void ReadUserInfo(CSystemSetting* settings, const CXMLFormatList* children);
CTagList* WritePageSetup(CSystemSetting* settings);
// Sets the four margins strictly: a missing attribute gives 0, a text that is
// not an integer throws 41446 after the margins before it were set.
void ReadPageSetup(CSystemSetting* settings, const CXMLFormatList* children);

// The settings file of the program (data file 7 of GetAppDataPath).
std::string GetSystemSettingFilePath();

// Reads the file into the process-wide store. No file: nothing changes, true.
// A file that fails part-way keeps what was applied before the failure; the
// failure goes to the activity log and the file is remembered as damaged, so
// that the next save keeps a copy of it (path + ".damaged") before replacing
// it. Returns false for such a failure.
bool LoadSystemSettingFile(const std::string& path);
// Writes the process-wide store to the file through a temporary file and a
// rename, so a failed write leaves the previous file whole. On failure it
// shows 41603 ("Failed to save system setting. ...") and returns false.
bool SaveSystemSettingFile(const std::string& path);
