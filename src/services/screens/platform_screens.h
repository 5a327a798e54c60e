#pragma once

/// Gives the local platform services their screens: the house clip, the store's confirmation and the achievements
/// list. They lie over everything, popups included, as a phone's would.
void InstallPlatformScreens();
