#pragma once

class CWebServiceUrls;
class QObject;

// Opens the product's home page (purchase and support), the product folder
// address of the table, in the desktop's browser. When the table still waits
// for url.xml, the page opens once a worker owned by owner has filled it; the
// window does not wait.
void OpenProductHome(QObject* owner, CWebServiceUrls& urls);
