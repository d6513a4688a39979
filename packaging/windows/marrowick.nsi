; The Windows installer of Marrowick. scripts/build-windows.sh runs makensis with:
;   SOURCE_DIR  the staged program folder (marrowick-windows)
;   FILES_NSH   the Delete/RMDir lines for exactly the installed files
;   ICON        the game's icon (.ico)
;   VERSION, OUTFILE
; The uninstaller removes what was installed and nothing else: the player's own folder
; (%APPDATA%\Marrowick, saves, notes, lessons) stays.
Unicode true
!include "MUI2.nsh"

Name "Marrowick"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Marrowick"
InstallDirRegKey HKLM "Software\Marrowick" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Marrowick"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\marrowick.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

Section "Marrowick"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE_DIR}/*"
  File "/oname=marrowick.ico" "${ICON}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Marrowick"
  CreateShortcut "$SMPROGRAMS\Marrowick\Marrowick.lnk" "$INSTDIR\marrowick.exe" "" \
    "$INSTDIR\marrowick.ico"
  CreateShortcut "$SMPROGRAMS\Marrowick\Uninstall Marrowick.lnk" "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "Software\Marrowick" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Marrowick"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvaline"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\marrowick.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Marrowick\Marrowick.lnk"
  Delete "$SMPROGRAMS\Marrowick\Uninstall Marrowick.lnk"
  RMDir "$SMPROGRAMS\Marrowick"
  ; Only the installed files, one by one, then their folders if empty: a folder chosen
  ; for the installation that held other files keeps them.
  !include "${FILES_NSH}"
  Delete "$INSTDIR\marrowick.ico"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Marrowick"
SectionEnd
