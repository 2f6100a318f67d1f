#pragma once

namespace zemlin {

constexpr int PHONE_API_LEVEL = 28;  ///< Goes with the operating system in `SystemFacts`.

// Each declares the native classes of one plug-in, and has a source file to itself.
void DeclareChartboostPlugin();
void DeclareAdColonyPlugin();
void DeclareDeviceUtilityPlugin();
void DeclareFacebookAdsPlugin();
void DeclareFacebookSessionPlugin();
void DeclareFlurryPlugin();
void DeclareGameCenterPlugin();
void DeclareGenericAdBridgePlugins();
void DeclareGoogleSignInPlugin();
void DeclareInmobiPlugin();
void DeclareMobVistaPlugin();
void DeclareNotificationsPlugin();
void DeclareSupersonicPlugin();
void DeclareSystemPlugin();
void DeclareTapjoyPlugin();

}  // namespace zemlin
