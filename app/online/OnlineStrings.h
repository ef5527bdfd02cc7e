#pragma once

// String-table ids of the online services' texts.
constexpr unsigned int kInstallerStartFailedTextId = 41507u; // "Fail to start update installer ..."
constexpr unsigned int kMakerWebAddressId = 41519u;
constexpr unsigned int kCurrentVersionTextId = 41527u; // "Your current version:  "
constexpr unsigned int kNewVersionTextId = 41528u; // "New version available:  "
constexpr unsigned int kNetworkTimeoutTextId = 41532u; // "Network timeout! ..."
constexpr unsigned int kCheckingForUpdateTextId = 41533u;
constexpr unsigned int kNoUpdateTextId = 41534u;
constexpr unsigned int kUploadFileErrorTextId = 41550u; // "Error saving files into sub directory!"
constexpr unsigned int kProjectUploadedTextId = 41553u; // "Project uploaded successfully."
constexpr unsigned int kProjectSavedTextId = 41555u; // "Project saved successfully."
constexpr unsigned int kVersionTextId = 41558u; // "5.0.14.72"
constexpr unsigned int kProductCodeTextId = 41560u; // "TSL5"
constexpr unsigned int kProjectExtensionId = 41572u; // ".tsl"
constexpr unsigned int kUnknownErrorTextId = 41845u; // "Unknown error! ..."
constexpr unsigned int kRefusedAddressTextId = 42490u; // %1: the address
constexpr unsigned int kCancelledTextId = 42491u;
constexpr unsigned int kInvalidFieldTextId = 42492u;
constexpr unsigned int kAccountSetupCaptionId = 42493u;
constexpr unsigned int kAccountIdLabelId = 42494u;
constexpr unsigned int kPasswordLabelId = 42495u;
constexpr unsigned int kCompanyIdLabelId = 42496u;
constexpr unsigned int kWebServerAddressLabelId = 42497u;
constexpr unsigned int kPackageUnverifiedTextId = 42498u;
constexpr unsigned int kUnreadableReplyTextId = 42540u;
