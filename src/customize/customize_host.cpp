/*
 * Defines the single host object; its hooks start with their defaults.
 */
#include "customize/customize_host.h"

TCustomizeHost CustomizeHost;
