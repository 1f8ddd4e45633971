#pragma once
// The maker's and the affiliate's contact values. All fictitious.
// (filled in by the About dialog's author; the status bar uses kMakerMessenger)
