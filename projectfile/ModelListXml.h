#pragma once

#include <vector>

class CShape;
class CTagList;

// Top-level shapes outside the plan (the program's clipboard): "model"
// elements under one element of the name, written and read by their kinds as
// the modeling section does. Room groups and kinds without a writer are left
// out; elements that cannot be read are skipped. The shapes read are the
// caller's; exceptions of a kind's reader pass to the caller, with nothing
// read handed out.
CTagList* WriteModelListXml(const char* name, const std::vector<CShape*>& shapes);
std::vector<CShape*> ReadModelListXml(const CTagList* node);
