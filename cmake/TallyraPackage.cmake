# `cpack -G DEB` in a build folder makes a Debian package from the install rules
# (TallyraInstall.cmake). Its dependencies are read from the program by dpkg-shlibdeps; only what
# the program needs at run time without linking to it is named here.
set(CPACK_PACKAGE_NAME "tallyra")
set(CPACK_PACKAGE_VENDOR "Tallyra developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal multi-currency finance ledger")
# The summary is the first line of the package's description; this is the rest.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tallyra keeps the accounts of one person or a family in fiat currencies,\n"
    "stablecoins and crypto assets: income, expenses, transfers, conversions and\n"
    "fees, balances, capital in a chosen currency, spending by category and a\n"
    "report for each month. The interface is in Russian.")
set(CPACK_PACKAGE_CONTACT "Tallyra developers <${TALLYRA_PACKAGE_CONTACT}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TALLYRA_SITE_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The download page opens with the desktop's opener, which the program starts as a process.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_GENERATOR "DEB")
include(CPack)
