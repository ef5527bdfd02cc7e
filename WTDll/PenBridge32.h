#pragma once

// Public interface of libPenBridge32.so: the Wintab 1.x types, constants,
// structures and functions as client programs see them, plus the library's
// four own functions. Self-contained: a client includes only this header and
// links -lPenBridge32.
//
// Widths follow the 32-bit Windows interface so that structure sizes are the
// ones every Wintab client expects (LOGCONTEXTA 172 bytes, LOGCONTEXTW 212,
// AXIS 16). Handles are opaque pointer types; the tablet service issues them
// as 32-bit values, so only their low 32 bits carry meaning. Every field of a
// packet read with WTPacketsGet and its relatives is 32 bits wide, the
// context field (PK_CONTEXT, always 0) included: declare it as uint32_t in a
// packet structure, not as HCTX. Texts of the W functions are UTF-16, those of
// the A functions UTF-8.

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#if defined(PENBRIDGE32_BUILD)
#define PB32_API __attribute__((visibility("default")))
#else
#define PB32_API
#endif

#ifndef WINAPI
#define WINAPI
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t BOOL;
typedef uint32_t UINT;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef char CHAR;
typedef char16_t WCHAR;
typedef intptr_t LPARAM;
typedef uintptr_t WPARAM;
typedef intptr_t LRESULT;
typedef void* LPVOID;
typedef BYTE* LPBYTE;
typedef int* LPINT;
typedef UINT* LPUINT;
typedef CHAR* LPSTR;
typedef WCHAR* LPWSTR;

typedef struct HWND__* HWND;
typedef struct HCTX__* HCTX;
typedef struct HMGR__* HMGR;
typedef struct HWTHOOK__* HWTHOOK;

typedef DWORD WTPKT;
typedef DWORD FIX32;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Information categories.
#define WTI_INTERFACE 1
#define WTI_STATUS 2
#define WTI_DEFCONTEXT 3
#define WTI_DEFSYSCTX 4
#define WTI_DEVICES 100
#define WTI_CURSORS 200
#define WTI_EXTENSIONS 300
#define WTI_DDCTXS 400
#define WTI_DSCTXS 500

// WTI_INTERFACE items.
#define IFC_WINTABID 1
#define IFC_SPECVERSION 2
#define IFC_IMPLVERSION 3
#define IFC_NDEVICES 4
#define IFC_NCURSORS 5
#define IFC_NCONTEXTS 6
#define IFC_CTXOPTIONS 7
#define IFC_CTXSAVESIZE 8
#define IFC_NEXTENSIONS 9
#define IFC_NMANAGERS 10

// WTI_STATUS items.
#define STA_CONTEXTS 1
#define STA_SYSCTXS 2
#define STA_PKTRATE 3
#define STA_PKTDATA 4
#define STA_MANAGERS 5
#define STA_SYSTEM 6
#define STA_BUTTONUSE 7
#define STA_SYSBTNUSE 8

// WTI_DEVICES items.
#define DVC_NAME 1
#define DVC_HARDWARE 2
#define DVC_NCSRTYPES 3
#define DVC_FIRSTCSR 4
#define DVC_PKTRATE 5
#define DVC_PKTDATA 6
#define DVC_PKTMODE 7
#define DVC_CSRDATA 8
#define DVC_XMARGIN 9
#define DVC_YMARGIN 10
#define DVC_ZMARGIN 11
#define DVC_X 12
#define DVC_Y 13
#define DVC_Z 14
#define DVC_NPRESSURE 15
#define DVC_TPRESSURE 16
#define DVC_ORIENTATION 17

// WTI_CURSORS items.
#define CSR_NAME 1
#define CSR_ACTIVE 2
#define CSR_PKTDATA 3
#define CSR_BUTTONS 4
#define CSR_BUTTONBITS 5
#define CSR_BTNNAMES 6
#define CSR_BUTTONMAP 7
#define CSR_SYSBTNMAP 8
#define CSR_NPBUTTON 9
#define CSR_NPBTNMARKS 10
#define CSR_NPRESPONSE 11

// WTI_EXTENSIONS items.
#define EXT_NAME 1
#define EXT_TAG 2
#define EXT_MASK 3
#define EXT_SIZE 4
#define EXT_AXES 5
#define EXT_DEFAULT 6

// Packet-data mask bits.
#define PK_CONTEXT 0x0001
#define PK_STATUS 0x0002
#define PK_TIME 0x0004
#define PK_CHANGED 0x0008
#define PK_SERIAL_NUMBER 0x0010
#define PK_CURSOR 0x0020
#define PK_BUTTONS 0x0040
#define PK_X 0x0080
#define PK_Y 0x0100
#define PK_Z 0x0200
#define PK_NORMAL_PRESSURE 0x0400
#define PK_TANGENT_PRESSURE 0x0800
#define PK_ORIENTATION 0x1000
#define PK_ROTATION 0x2000

// Context options.
#define CXO_SYSTEM 0x0001
#define CXO_PEN 0x0002
#define CXO_MESSAGES 0x0004
#define CXO_MARGIN 0x8000
#define CXO_MGNINSIDE 0x4000
#define CXO_CSRMESSAGES 0x0008

// Default message base of a context.
#define WT_DEFBASE 0x7FF0

#define LCNAMELEN 40

typedef struct tagAXIS {
    LONG axMin;
    LONG axMax;
    UINT axUnits;
    FIX32 axResolution;
} AXIS;

typedef struct tagLOGCONTEXTA {
    CHAR lcName[LCNAMELEN];
    UINT lcOptions;
    UINT lcStatus;
    UINT lcLocks;
    UINT lcMsgBase;
    UINT lcDevice;
    UINT lcPktRate;
    WTPKT lcPktData;
    WTPKT lcPktMode;
    WTPKT lcMoveMask;
    DWORD lcBtnDnMask;
    DWORD lcBtnUpMask;
    LONG lcInOrgX;
    LONG lcInOrgY;
    LONG lcInOrgZ;
    LONG lcInExtX;
    LONG lcInExtY;
    LONG lcInExtZ;
    LONG lcOutOrgX;
    LONG lcOutOrgY;
    LONG lcOutOrgZ;
    LONG lcOutExtX;
    LONG lcOutExtY;
    LONG lcOutExtZ;
    FIX32 lcSensX;
    FIX32 lcSensY;
    FIX32 lcSensZ;
    BOOL lcSysMode;
    int32_t lcSysOrgX;
    int32_t lcSysOrgY;
    int32_t lcSysExtX;
    int32_t lcSysExtY;
    FIX32 lcSysSensX;
    FIX32 lcSysSensY;
} LOGCONTEXTA, *LPLOGCONTEXTA;

// The UTF-16 form: the name takes 80 bytes, every later field lies 40 bytes
// further on than in LOGCONTEXTA.
typedef struct tagLOGCONTEXTW {
    WCHAR lcName[LCNAMELEN];
    UINT lcOptions;
    UINT lcStatus;
    UINT lcLocks;
    UINT lcMsgBase;
    UINT lcDevice;
    UINT lcPktRate;
    WTPKT lcPktData;
    WTPKT lcPktMode;
    WTPKT lcMoveMask;
    DWORD lcBtnDnMask;
    DWORD lcBtnUpMask;
    LONG lcInOrgX;
    LONG lcInOrgY;
    LONG lcInOrgZ;
    LONG lcInExtX;
    LONG lcInExtY;
    LONG lcInExtZ;
    LONG lcOutOrgX;
    LONG lcOutOrgY;
    LONG lcOutOrgZ;
    LONG lcOutExtX;
    LONG lcOutExtY;
    LONG lcOutExtZ;
    FIX32 lcSensX;
    FIX32 lcSensY;
    FIX32 lcSensZ;
    BOOL lcSysMode;
    int32_t lcSysOrgX;
    int32_t lcSysOrgY;
    int32_t lcSysExtX;
    int32_t lcSysExtY;
    FIX32 lcSysSensX;
    FIX32 lcSysSensY;
} LOGCONTEXTW, *LPLOGCONTEXTW;

typedef BOOL(WINAPI* WTENUMPROC)(HCTX, LPARAM);
typedef BOOL(WINAPI* WTCONFIGPROC)(HCTX, HWND);
typedef LRESULT(WINAPI* WTHOOKPROC)(int, WPARAM, LPARAM);
typedef WTHOOKPROC* LPWTHOOKPROC;

// Basic functions.
PB32_API UINT WINAPI WTInfoA(UINT wCategory, UINT nIndex, LPVOID lpOutput);
PB32_API UINT WINAPI WTInfoW(UINT wCategory, UINT nIndex, LPVOID lpOutput);
PB32_API HCTX WINAPI WTOpenA(HWND hWnd, LPLOGCONTEXTA lpLogCtx, BOOL fEnable);
PB32_API HCTX WINAPI WTOpenW(HWND hWnd, LPLOGCONTEXTW lpLogCtx, BOOL fEnable);
PB32_API BOOL WINAPI WTClose(HCTX hCtx);
PB32_API int WINAPI WTPacketsGet(HCTX hCtx, int cMaxPkts, LPVOID lpPkts);
PB32_API BOOL WINAPI WTPacket(HCTX hCtx, UINT wSerial, LPVOID lpPkt);

// Visibility and context editing.
PB32_API BOOL WINAPI WTEnable(HCTX hCtx, BOOL fEnable);
PB32_API BOOL WINAPI WTOverlap(HCTX hCtx, BOOL fToTop);
PB32_API BOOL WINAPI WTConfig(HCTX hCtx, HWND hWnd);
PB32_API BOOL WINAPI WTGetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx);
PB32_API BOOL WINAPI WTGetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx);
PB32_API BOOL WINAPI WTSetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx);
PB32_API BOOL WINAPI WTSetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx);
PB32_API BOOL WINAPI WTExtGet(HCTX hCtx, UINT wExt, LPVOID lpData);
PB32_API BOOL WINAPI WTExtSet(HCTX hCtx, UINT wExt, LPVOID lpData);
// lpSaveInfo must hold WTInfo(WTI_INTERFACE, IFC_CTXSAVESIZE) bytes.
PB32_API BOOL WINAPI WTSave(HCTX hCtx, LPVOID lpSaveInfo);
PB32_API HCTX WINAPI WTRestore(HWND hWnd, LPVOID lpSaveInfo, BOOL fEnable);

// Queue functions.
PB32_API int WINAPI WTPacketsPeek(HCTX hCtx, int cMaxPkts, LPVOID lpPkts);
PB32_API int WINAPI WTDataGet(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts);
PB32_API int WINAPI WTDataPeek(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts);
PB32_API DWORD WINAPI WTQueuePackets(HCTX hCtx);
PB32_API BOOL WINAPI WTQueuePacketsEx(HCTX hCtx, LPUINT lpOld, LPUINT lpNew);
PB32_API int WINAPI WTQueueSizeGet(HCTX hCtx);
PB32_API BOOL WINAPI WTQueueSizeSet(HCTX hCtx, int nPkts);

// Manager functions.
PB32_API HMGR WINAPI WTMgrOpen(HWND hWnd, UINT wMsgBase);
PB32_API BOOL WINAPI WTMgrClose(HMGR hMgr);
PB32_API BOOL WINAPI WTMgrContextEnum(HMGR hMgr, WTENUMPROC lpEnumFunc, LPARAM lParam);
PB32_API HWND WINAPI WTMgrContextOwner(HMGR hMgr, HCTX hCtx);
PB32_API HCTX WINAPI WTMgrDefContext(HMGR hMgr, BOOL fSystem);
PB32_API UINT WINAPI WTMgrDeviceConfig(HMGR hMgr, UINT wDevice, HWND hWnd);
PB32_API BOOL WINAPI WTMgrConfigReplace(HMGR hMgr, BOOL fInstall, WTCONFIGPROC lpConfigProc);
PB32_API WTHOOKPROC WINAPI WTMgrPacketHook(HMGR hMgr, BOOL fInstall, int nType, WTHOOKPROC lpFunc);
PB32_API LRESULT WINAPI WTMgrPacketHookDefProc(
    int nCode, WPARAM wParam, LPARAM lParam, LPWTHOOKPROC lplpFunc);
// lpData holds one 32-bit value per extension value, or is (LPVOID)-1 to reset.
PB32_API BOOL WINAPI WTMgrExt(HMGR hMgr, UINT wExt, LPVOID lpData);
PB32_API BOOL WINAPI WTMgrCsrEnable(HMGR hMgr, UINT wCursor, BOOL fEnable);
// Each map is 32 bytes, or (LPBYTE)-1 for "not given".
PB32_API BOOL WINAPI WTMgrCsrButtonMap(HMGR hMgr, UINT wCursor, LPBYTE lpLogBtns, LPBYTE lpSysBtns);
// dwNMarks packs the release mark in its low word and the press mark in its
// high word; (DWORD)-1 means "not given".
PB32_API BOOL WINAPI WTMgrCsrPressureBtnMarks(HMGR hMgr, UINT wCsr, DWORD dwNMarks, DWORD dwTMarks);
PB32_API BOOL WINAPI WTMgrCsrPressureBtnMarksEx(HMGR hMgr, UINT wCsr, LPUINT lpNMarks, LPUINT lpTMarks);
// lpNResp holds 256 values, or is (LPUINT)-1 for "not given".
PB32_API BOOL WINAPI WTMgrCsrPressureResponse(HMGR hMgr, UINT wCsr, LPUINT lpNResp, LPUINT lpTResp);
PB32_API BOOL WINAPI WTMgrCsrExt(HMGR hMgr, UINT wCsr, UINT wExt, LPVOID lpData);
PB32_API BOOL WINAPI WTMgrConfigReplaceExA(HMGR hMgr, BOOL fInstall, LPSTR lpszModule, LPSTR lpszCfgProc);
PB32_API BOOL WINAPI WTMgrConfigReplaceExW(HMGR hMgr, BOOL fInstall, LPWSTR lpszModule, LPSTR lpszCfgProc);
PB32_API HWTHOOK WINAPI WTMgrPacketHookExA(HMGR hMgr, int nType, LPSTR lpszModule, LPSTR lpszHookProc);
PB32_API HWTHOOK WINAPI WTMgrPacketHookExW(HMGR hMgr, int nType, LPWSTR lpszModule, LPSTR lpszHookProc);
PB32_API BOOL WINAPI WTMgrPacketUnhook(HWTHOOK hHook);
PB32_API LRESULT WINAPI WTMgrPacketHookNext(HWTHOOK hHook, int nCode, WPARAM wParam, LPARAM lParam);

// The library's own functions.
// Asks the tablet service to shut down; 1 when no service is running.
PB32_API BOOL WINAPI AVWTShutdown(UINT nMode);
// Hands one line (at most 255 characters arrive) to the service's log.
PB32_API BOOL WINAPI AVWTDebugLog(const char* lpszText, UINT nLevel);
// TRUE when the tablet service answers; never starts it.
PB32_API BOOL WINAPI AVVelmarchRunning(void);
// Copies the 40-byte description into lpBuffer (which must hold 40 bytes) and
// the two version numbers into the out-parameters. Works without the service.
PB32_API BOOL WINAPI AVWTDllVersion(char* lpBuffer, WORD* lpImplVersion, WORD* lpStandardVersion);

#ifdef __cplusplus
}
#endif
