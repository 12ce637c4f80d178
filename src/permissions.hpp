#pragma once

namespace tallyra {

// What the page may ask of the shell's page services: the catalogue and the (empty) grant.
struct PagePermissions {};

PagePermissions buildPagePermissions();

}  // namespace tallyra
