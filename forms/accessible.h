#pragma once
// The platform's controls to assistive technology (AT-SPI on Linux, through
// Qt's accessibility bridge). One factory gives Qt the interfaces its own
// widgets lack:
// - a form is a window (a frame to AT-SPI) named by its caption;
// - a slider reports its value scaled as its value label shows it, with the
//   label's text as value text and a controller-for relation to that label;
// - a speed button (drawn by its owner, without bounds of its own) is a push
//   button, or a menu button, with its caption, place, enabled state and a
//   press action;
// - a widget class that declares Q_CLASSINFO("AccessibleRole", "<role>"),
//   with a key of QAccessible::Role, gets that role.
// The application object (TApplication) installs the factory when it is
// made; calling InstallAccessibleFactory() again does nothing.
void InstallAccessibleFactory();
