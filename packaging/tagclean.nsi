; Tag Cleaner's setup program: installs the ZIP's folder for the current user
; alone, so that no administrator is needed, and puts the program where a
; user looks for it: the Start menu, Explorer's menu of a folder and of a
; page, and Send To. make_installer.cmake defines:
;   VERSION        "1.0.0", as src/Version.h has it
;   PUBLISHER      who made it, as the About window names them
;   WEB_ADDRESS    the maker's home page
;   FILES_NSH      the generated list of the folder's files (the two macros
;                  TagcleanInstallFiles and TagcleanRemoveFiles)
;   OUTPUT         the setup program to write
;
; Built with the amd64 stub, for which Debian ships no plugin: everything
; here is a built-in instruction.

Unicode true
Target amd64-unicode
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include LogicLib.nsh
!include "${FILES_NSH}"

!define PRODUCT "Tag Cleaner"
!define PROGRAM "tagclean.exe"
!define UNINSTALLER "uninstall.exe"
; One key for every version, so that an upgrade leaves one entry.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TagCleaner"
!define CLASSES "Software\Classes"
!define VERB "TagCleaner"
!define VERB_TEXT "Clean with ${PRODUCT}"
; The install folder, or the folder above it, that was there before the
; install: the uninstall removes the folders made below it, once empty.
!define FOLDER_BEFORE "TagCleanerFolderBeforeInstall"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
; Programs of one user, where Windows' own per-user installs go; no
; administrator owns it.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey FileDescription "${PRODUCT} ${VERSION} setup"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The verbs of Explorer's menus, each under a key of our own name: a
; folder, the background of an open folder (which Explorer names with %V),
; and the pages, whatever program opens them.
!macro TagcleanForEachVerbKey MACRO
  !insertmacro ${MACRO} "${CLASSES}\Directory\shell\${VERB}" "%1"
  !insertmacro ${MACRO} "${CLASSES}\Directory\Background\shell\${VERB}" "%V"
  !insertmacro ${MACRO} "${CLASSES}\SystemFileAssociations\.htm\shell\${VERB}" "%1"
  !insertmacro ${MACRO} "${CLASSES}\SystemFileAssociations\.html\shell\${VERB}" "%1"
!macroend

!macro TagcleanWriteVerb KEY ARGUMENT
  WriteRegStr HKCU "${KEY}" "" "${VERB_TEXT}"
  WriteRegStr HKCU "${KEY}" "Icon" '"$INSTDIR\${PROGRAM}",0'
  WriteRegStr HKCU "${KEY}\command" "" '"$INSTDIR\${PROGRAM}" "${ARGUMENT}"'
!macroend

; Removes each key above KEY, up to but not including STOP, that has neither
; a value nor a subkey left.
!macro TagcleanRemoveEmptyKeysAbove KEY STOP
  StrCpy $0 "${KEY}"
  ${Do}
    ${GetParent} $0 $0
    ${If} $0 == "${STOP}"
      ${Break}
    ${EndIf}
    DeleteRegKey /ifempty /ifnovalues HKCU "$0"
  ${Loop}
!macroend

; The verb's own key goes whole; the keys above it only when nothing else
; lives there, as they may have been there before us.
!macro TagcleanRemoveVerb KEY ARGUMENT
  DeleteRegKey HKCU "${KEY}"
  !insertmacro TagcleanRemoveEmptyKeysAbove "${KEY}" "${CLASSES}"
!macroend

; Removes FOLDER and the folders above it up to, not including, STOP (on
; the stack in that order), each only once empty: the first that holds
; anything ends the climb. Without a STOP (its record was lost), FOLDER
; alone.
!macro TagcleanRemoveMadeFoldersFunction UN
  Function ${UN}RemoveMadeFolders
    Exch $1
    Exch
    Exch $0
    ${If} $1 == ""
      ${GetParent} $0 $1
    ${EndIf}
    ${Do}
      ${If} $0 == $1
      ${OrIf} $0 == ""
        ${Break}
      ${EndIf}
      RMDir "$0"
      ${If} ${FileExists} "$0\*.*"
        ${Break}
      ${EndIf}
      ${GetParent} $0 $0
    ${Loop}
    Pop $0
    Pop $1
  FunctionEnd
!macroend
!insertmacro TagcleanRemoveMadeFoldersFunction ""
!insertmacro TagcleanRemoveMadeFoldersFunction "un."

; Stops the install or uninstall before it changes anything while the
; program in FOLDER (on the stack) runs: Windows keeps a running program's
; file from being written or removed, and the folder would be left half
; old, half new. Opening it to write tells.
!macro TagcleanStopIfRunningFunction UN
  Function ${UN}StopIfRunning
    Exch $0
    Push $1
    ${If} ${FileExists} "$0\${PROGRAM}"
      ClearErrors
      FileOpen $1 "$0\${PROGRAM}" a
      ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} is running from $0. Close it, then try again." /SD IDOK
        Abort "${PRODUCT} is running from $0."
      ${EndIf}
      FileClose $1
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd
!macroend
!insertmacro TagcleanStopIfRunningFunction ""
!insertmacro TagcleanStopIfRunningFunction "un."

Function .onInit
  SetShellVarContext current
FunctionEnd

Section
  Push "$INSTDIR"
  Call StopIfRunning
  Call RemoveInstalledVersion
  Call NearestExistingFolder
  Pop $R0
  SetOutPath "$INSTDIR"
  ; The uninstaller and its entry first: an install that fails half way can
  ; still be removed.
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_ADDRESS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${PROGRAM}",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "${FOLDER_BEFORE}" "$R0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  !insertmacro TagcleanInstallFiles
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  CreateShortCut "$SENDTO\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  !insertmacro TagcleanForEachVerbKey TagcleanWriteVerb
  Call InstalledKilobytes
  Pop $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; An earlier install, in this folder or another, is removed by its own
; uninstaller first: it knows which files it put there, and a file that this
; version no longer ships does not stay behind. The uninstaller runs in
; place (_?=) so that we can wait for it, and so it cannot remove itself.
Function RemoveInstalledVersion
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "${FOLDER_BEFORE}"
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
    Return
  ${EndIf}
  Push $0
  Call StopIfRunning
  DetailPrint "Removing the installed version in $0"
  ClearErrors
  ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
  ${If} ${Errors}
  ${OrIf} $1 != 0
    Abort "The installed version in $0 could not be removed."
  ${EndIf}
  Delete "$0\${UNINSTALLER}"
  Push $0
  Push $2
  Call RemoveMadeFolders
FunctionEnd

; The install folder, or else the nearest folder above it that exists.
Function NearestExistingFolder
  StrCpy $0 "$INSTDIR"
  ${Do}
    ${If} ${FileExists} "$0\*.*"
    ${OrIf} $0 == ""
      ${Break}
    ${EndIf}
    ${GetParent} $0 $0
  ${Loop}
  Push $0
FunctionEnd

; What Windows shows as the program's size: the files installed, in KB
; rounded up. The program's files are counted when the setup program is
; made; the uninstaller only exists once written.
Function InstalledKilobytes
  FileOpen $1 "$INSTDIR\${UNINSTALLER}" r
  FileSeek $1 0 END $2
  FileClose $1
  IntOp $2 $2 + ${FILES_BYTES}
  IntOp $2 $2 + 1023
  IntOp $2 $2 / 1024
  Push $2
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

; Only what was installed goes, each file by its name: a page or a backup
; that a user keeps in the program's folder stays, and so does the folder
; then.
Section Uninstall
  Push "$INSTDIR"
  Call un.StopIfRunning
  !insertmacro TagcleanRemoveFiles
  Delete "$INSTDIR\${UNINSTALLER}"
  Push "$INSTDIR"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "${FOLDER_BEFORE}"
  Push $0
  Call un.RemoveMadeFolders

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SENDTO\${PRODUCT}.lnk"
  !insertmacro TagcleanForEachVerbKey TagcleanRemoveVerb
  ; Last: while the entry is there, the uninstall can be run again.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  !insertmacro TagcleanRemoveEmptyKeysAbove "${UNINSTALL_KEY}" "Software\Microsoft\Windows\CurrentVersion"
SectionEnd
