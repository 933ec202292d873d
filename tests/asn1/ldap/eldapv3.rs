//! The ASN.1 module `ELDAPv3`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, Null, OctetStringRef, SetOf};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `maxInt`
pub const MAX_INT: i64 = 2_147_483_647;

/// `LDAPMessage`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct LdapMessage<'a> {
    /// `messageID`
    pub message_id: MessageId,
    /// `protocolOp`
    pub protocol_op: LdapMessageProtocolOp<'a>,
    /// `controls`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub controls: Option<Controls<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// The type in the component `protocolOp` of [`LdapMessage`].
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum LdapMessageProtocolOp<'a> {
    /// `bindRequest`
    BindRequest(BindRequest<'a>),
    /// `bindResponse`
    BindResponse(BindResponse<'a>),
    /// `unbindRequest`
    #[asn1(application = "2")]
    UnbindRequest(UnbindRequest),
    /// `searchRequest`
    SearchRequest(SearchRequest<'a>),
    /// `searchResEntry`
    SearchResEntry(SearchResultEntry<'a>),
    /// `searchResDone`
    SearchResDone(SearchResultDone<'a>),
    /// `searchResRef`
    #[asn1(application = "19")]
    SearchResRef(SearchResultReference<'a>),
    /// `modifyRequest`
    ModifyRequest(ModifyRequest<'a>),
    /// `modifyResponse`
    ModifyResponse(ModifyResponse<'a>),
    /// `addRequest`
    AddRequest(AddRequest<'a>),
    /// `addResponse`
    AddResponse(AddResponse<'a>),
    /// `delRequest`
    #[asn1(application = "10")]
    DelRequest(DelRequest<'a>),
    /// `delResponse`
    DelResponse(DelResponse<'a>),
    /// `modDNRequest`
    ModDnRequest(ModifyDnRequest<'a>),
    /// `modDNResponse`
    ModDnResponse(ModifyDnResponse<'a>),
    /// `compareRequest`
    CompareRequest(CompareRequest<'a>),
    /// `compareResponse`
    CompareResponse(CompareResponse<'a>),
    /// `abandonRequest`
    #[asn1(application = "16")]
    AbandonRequest(AbandonRequest),
    /// `extendedReq`
    ExtendedReq(ExtendedRequest<'a>),
    /// `extendedResp`
    ExtendedResp(ExtendedResponse<'a>),
    /// `intermediateResponse`
    IntermediateResponse(IntermediateResponse<'a>),
    /// An alternative after the extension marker that the module does not list.
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `MessageID` with the constraint `(0..maxInt)`
pub type MessageId = u32;

/// `LDAPString`
pub type LdapString<'a> = OctetStringRef<'a>;

/// `LDAPOID`
pub type Ldapoid<'a> = OctetStringRef<'a>;

/// `LDAPDN`
pub type Ldapdn<'a> = LdapString<'a>;

/// `RelativeLDAPDN`
pub type RelativeLdapdn<'a> = LdapString<'a>;

/// `AttributeDescription`
pub type AttributeDescription<'a> = LdapString<'a>;

/// `AttributeValue`
pub type AttributeValue<'a> = OctetStringRef<'a>;

/// `AttributeValueAssertion`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeValueAssertion<'a> {
    /// `attributeDesc`
    pub attribute_desc: AttributeDescription<'a>,
    /// `assertionValue`
    pub assertion_value: AssertionValue<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `AssertionValue`
pub type AssertionValue<'a> = OctetStringRef<'a>;

/// `PartialAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PartialAttribute<'a> {
    /// `type`
    pub type_: AttributeDescription<'a>,
    /// `vals`
    pub vals: SetOf<AttributeValue<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `Attribute` with the constraint `(WITH COMPONENTS {..., vals (SIZE (1..MAX))})`
pub type Attribute<'a> = PartialAttribute<'a>;

/// `MatchingRuleId`
pub type MatchingRuleId<'a> = LdapString<'a>;

/// `LDAPResult`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct LdapResult<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// The type in the component `resultCode` of [`LdapResult`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum LdapResultResultCode {
    /// `success`
    Success = 0,
    /// `operationsError`
    OperationsError = 1,
    /// `protocolError`
    ProtocolError = 2,
    /// `timeLimitExceeded`
    TimeLimitExceeded = 3,
    /// `sizeLimitExceeded`
    SizeLimitExceeded = 4,
    /// `compareFalse`
    CompareFalse = 5,
    /// `compareTrue`
    CompareTrue = 6,
    /// `authMethodNotSupported`
    AuthMethodNotSupported = 7,
    /// `strongerAuthRequired`
    StrongerAuthRequired = 8,
    /// `referral`
    Referral = 10,
    /// `adminLimitExceeded`
    AdminLimitExceeded = 11,
    /// `unavailableCriticalExtension`
    UnavailableCriticalExtension = 12,
    /// `confidentialityRequired`
    ConfidentialityRequired = 13,
    /// `saslBindInProgress`
    SaslBindInProgress = 14,
    /// `noSuchAttribute`
    NoSuchAttribute = 16,
    /// `undefinedAttributeType`
    UndefinedAttributeType = 17,
    /// `inappropriateMatching`
    InappropriateMatching = 18,
    /// `constraintViolation`
    ConstraintViolation = 19,
    /// `attributeOrValueExists`
    AttributeOrValueExists = 20,
    /// `invalidAttributeSyntax`
    InvalidAttributeSyntax = 21,
    /// `noSuchObject`
    NoSuchObject = 32,
    /// `aliasProblem`
    AliasProblem = 33,
    /// `invalidDNSyntax`
    InvalidDnSyntax = 34,
    /// `aliasDereferencingProblem`
    AliasDereferencingProblem = 36,
    /// `inappropriateAuthentication`
    InappropriateAuthentication = 48,
    /// `invalidCredentials`
    InvalidCredentials = 49,
    /// `insufficientAccessRights`
    InsufficientAccessRights = 50,
    /// `busy`
    Busy = 51,
    /// `unavailable`
    Unavailable = 52,
    /// `unwillingToPerform`
    UnwillingToPerform = 53,
    /// `loopDetect`
    LoopDetect = 54,
    /// `namingViolation`
    NamingViolation = 64,
    /// `objectClassViolation`
    ObjectClassViolation = 65,
    /// `notAllowedOnNonLeaf`
    NotAllowedOnNonLeaf = 66,
    /// `notAllowedOnRDN`
    NotAllowedOnRdn = 67,
    /// `entryAlreadyExists`
    EntryAlreadyExists = 68,
    /// `objectClassModsProhibited`
    ObjectClassModsProhibited = 69,
    /// `affectsMultipleDSAs`
    AffectsMultipleDsas = 71,
    /// `other`
    Other = 80,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Unlisted(u32),
}

/// `Referral` with the constraint `SIZE (1..MAX)`
pub type Referral<'a> = Vec<Uri<'a>>;

/// `URI`
pub type Uri<'a> = LdapString<'a>;

/// `Controls`
pub type Controls<'a> = Vec<Control<'a>>;

/// `Control`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Control<'a> {
    /// `controlType`
    pub control_type: Ldapoid<'a>,
    /// `criticality`
    #[asn1(default = "default_control_criticality")]
    pub criticality: bool,
    /// `controlValue`
    pub control_value: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

fn default_control_criticality() -> bool {
    false
}

/// `BindRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "0", tag_mode = "IMPLICIT")]
pub struct BindRequest<'a> {
    /// `version` with the constraint `(1..127)`
    pub version: u8,
    /// `name`
    pub name: Ldapdn<'a>,
    /// `authentication`
    pub authentication: AuthenticationChoice<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `AuthenticationChoice`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum AuthenticationChoice<'a> {
    /// `simple`
    #[asn1(context_specific = "0")]
    Simple(OctetStringRef<'a>),
    /// `sasl`
    #[asn1(context_specific = "3")]
    Sasl(SaslCredentials<'a>),
    /// An alternative after the extension marker that the module does not list.
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `SaslCredentials`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SaslCredentials<'a> {
    /// `mechanism`
    pub mechanism: LdapString<'a>,
    /// `credentials`
    pub credentials: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `BindResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "1", tag_mode = "IMPLICIT")]
pub struct BindResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// `serverSaslCreds`
    #[asn1(context_specific = "7", optional = "true")]
    pub server_sasl_creds: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `UnbindRequest`
///
/// Tagged `[APPLICATION 2] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type UnbindRequest = Null;

/// `SearchRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "3", tag_mode = "IMPLICIT")]
pub struct SearchRequest<'a> {
    /// `baseObject`
    pub base_object: Ldapdn<'a>,
    /// `scope`
    pub scope: SearchRequestScope,
    /// `derefAliases`
    pub deref_aliases: SearchRequestDerefAliases,
    /// `sizeLimit` with the constraint `(0..maxInt)`
    pub size_limit: u32,
    /// `timeLimit` with the constraint `(0..maxInt)`
    pub time_limit: u32,
    /// `typesOnly`
    pub types_only: bool,
    /// `filter`
    pub filter: Filter<'a>,
    /// `attributes`
    pub attributes: AttributeSelection<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// The type in the component `scope` of [`SearchRequest`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum SearchRequestScope {
    /// `baseObject`
    BaseObject = 0,
    /// `singleLevel`
    SingleLevel = 1,
    /// `wholeSubtree`
    WholeSubtree = 2,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// The type in the component `derefAliases` of [`SearchRequest`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum SearchRequestDerefAliases {
    /// `neverDerefAliases`
    NeverDerefAliases = 0,
    /// `derefInSearching`
    DerefInSearching = 1,
    /// `derefFindingBaseObj`
    DerefFindingBaseObj = 2,
    /// `derefAlways`
    DerefAlways = 3,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `AttributeSelection`
pub type AttributeSelection<'a> = Vec<LdapString<'a>>;

/// `Filter`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Filter<'a> {
    /// `and` with the constraint `SIZE (1..MAX)`
    #[asn1(context_specific = "0")]
    And(SetOf<Filter<'a>>),
    /// `or` with the constraint `SIZE (1..MAX)`
    #[asn1(context_specific = "1")]
    Or(SetOf<Filter<'a>>),
    /// `not`
    #[asn1(context_specific = "2", tag_mode = "EXPLICIT")]
    Not(Box<Filter<'a>>),
    /// `equalityMatch`
    #[asn1(context_specific = "3")]
    EqualityMatch(AttributeValueAssertion<'a>),
    /// `substrings`
    #[asn1(context_specific = "4")]
    Substrings(SubstringFilter<'a>),
    /// `greaterOrEqual`
    #[asn1(context_specific = "5")]
    GreaterOrEqual(AttributeValueAssertion<'a>),
    /// `lessOrEqual`
    #[asn1(context_specific = "6")]
    LessOrEqual(AttributeValueAssertion<'a>),
    /// `present`
    #[asn1(context_specific = "7")]
    Present(AttributeDescription<'a>),
    /// `approxMatch`
    #[asn1(context_specific = "8")]
    ApproxMatch(AttributeValueAssertion<'a>),
    /// `extensibleMatch`
    #[asn1(context_specific = "9")]
    ExtensibleMatch(MatchingRuleAssertion<'a>),
    /// An alternative after the extension marker that the module does not list.
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `SubstringFilter`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SubstringFilter<'a> {
    /// `type`
    pub type_: AttributeDescription<'a>,
    /// `substrings` with the constraint `SIZE (1..MAX)`
    pub substrings: Vec<SubstringFilterSubstrings<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// The type in the component `substrings` of [`SubstringFilter`].
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum SubstringFilterSubstrings<'a> {
    /// `initial`
    #[asn1(context_specific = "0")]
    Initial(AssertionValue<'a>),
    /// `any`
    #[asn1(context_specific = "1")]
    Any(AssertionValue<'a>),
    /// `final`
    #[asn1(context_specific = "2")]
    Final(AssertionValue<'a>),
    /// An alternative after the extension marker that the module does not list.
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `MatchingRuleAssertion`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct MatchingRuleAssertion<'a> {
    /// `matchingRule`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub matching_rule: Option<MatchingRuleId<'a>>,
    /// `type`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub type_: Option<AttributeDescription<'a>>,
    /// `matchValue`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT")]
    pub match_value: AssertionValue<'a>,
    /// `dnAttributes`
    #[asn1(
        context_specific = "4",
        tag_mode = "IMPLICIT",
        default = "default_matching_rule_assertion_dn_attributes"
    )]
    pub dn_attributes: bool,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

fn default_matching_rule_assertion_dn_attributes() -> bool {
    false
}

/// `SearchResultEntry`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "4", tag_mode = "IMPLICIT")]
pub struct SearchResultEntry<'a> {
    /// `objectName`
    pub object_name: Ldapdn<'a>,
    /// `attributes`
    pub attributes: PartialAttributeList<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `PartialAttributeList`
pub type PartialAttributeList<'a> = Vec<PartialAttribute<'a>>;

/// `SearchResultReference` with the constraint `SIZE (1..MAX)`
///
/// Tagged `[APPLICATION 19] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type SearchResultReference<'a> = Vec<Uri<'a>>;

/// `SearchResultDone`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "5", tag_mode = "IMPLICIT")]
pub struct SearchResultDone<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `ModifyRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "6", tag_mode = "IMPLICIT")]
pub struct ModifyRequest<'a> {
    /// `object`
    pub object: Ldapdn<'a>,
    /// `changes`
    pub changes: Vec<ModifyRequestChanges<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// The type in the component `changes` of [`ModifyRequest`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ModifyRequestChanges<'a> {
    /// `operation`
    pub operation: ModifyRequestChangesOperation,
    /// `modification`
    pub modification: PartialAttribute<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// The type in the component `operation` of [`ModifyRequestChanges`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum ModifyRequestChangesOperation {
    /// `add`
    Add = 0,
    /// `delete`
    Delete = 1,
    /// `replace`
    Replace = 2,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `ModifyResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "7", tag_mode = "IMPLICIT")]
pub struct ModifyResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `AddRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "8", tag_mode = "IMPLICIT")]
pub struct AddRequest<'a> {
    /// `entry`
    pub entry: Ldapdn<'a>,
    /// `attributes`
    pub attributes: AttributeList<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `AttributeList`
pub type AttributeList<'a> = Vec<Attribute<'a>>;

/// `AddResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "9", tag_mode = "IMPLICIT")]
pub struct AddResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `DelRequest`
///
/// Tagged `[APPLICATION 10] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type DelRequest<'a> = Ldapdn<'a>;

/// `DelResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "11", tag_mode = "IMPLICIT")]
pub struct DelResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `ModifyDNRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "12", tag_mode = "IMPLICIT")]
pub struct ModifyDnRequest<'a> {
    /// `entry`
    pub entry: Ldapdn<'a>,
    /// `newrdn`
    pub newrdn: RelativeLdapdn<'a>,
    /// `deleteoldrdn`
    pub deleteoldrdn: bool,
    /// `newSuperior`
    #[asn1(context_specific = "0", optional = "true")]
    pub new_superior: Option<Ldapdn<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `ModifyDNResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "13", tag_mode = "IMPLICIT")]
pub struct ModifyDnResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `CompareRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "14", tag_mode = "IMPLICIT")]
pub struct CompareRequest<'a> {
    /// `entry`
    pub entry: Ldapdn<'a>,
    /// `ava`
    pub ava: AttributeValueAssertion<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `CompareResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "15", tag_mode = "IMPLICIT")]
pub struct CompareResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `AbandonRequest`
///
/// Tagged `[APPLICATION 16] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type AbandonRequest = MessageId;

/// `ExtendedRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "23", tag_mode = "IMPLICIT")]
pub struct ExtendedRequest<'a> {
    /// `requestName`
    #[asn1(context_specific = "0")]
    pub request_name: Ldapoid<'a>,
    /// `requestValue`
    #[asn1(context_specific = "1", optional = "true")]
    pub request_value: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `ExtendedResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "24", tag_mode = "IMPLICIT")]
pub struct ExtendedResponse<'a> {
    /// `resultCode`
    pub result_code: LdapResultResultCode,
    /// `matchedDN`
    pub matched_dn: Ldapdn<'a>,
    /// `diagnosticMessage`
    pub diagnostic_message: LdapString<'a>,
    /// `referral`
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    /// `responseName`
    #[asn1(context_specific = "10", optional = "true")]
    pub response_name: Option<Ldapoid<'a>>,
    /// `responseValue`
    #[asn1(context_specific = "11", optional = "true")]
    pub response_value: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `IntermediateResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "25", tag_mode = "IMPLICIT")]
pub struct IntermediateResponse<'a> {
    /// `responseName`
    #[asn1(context_specific = "0", optional = "true")]
    pub response_name: Option<Ldapoid<'a>>,
    /// `responseValue`
    #[asn1(context_specific = "1", optional = "true")]
    pub response_value: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `PasswdModifyRequestValue`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PasswdModifyRequestValue<'a> {
    /// `userIdentity`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub user_identity: Option<OctetStringRef<'a>>,
    /// `oldPasswd`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub old_passwd: Option<OctetStringRef<'a>>,
    /// `newPasswd`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub new_passwd: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `PasswdModifyResponseValue`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PasswdModifyResponseValue<'a> {
    /// `genPasswd`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub gen_passwd: Option<OctetStringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `RealSearchControlValue`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RealSearchControlValue<'a> {
    /// `size` with the constraint `(0..maxInt)`
    pub size: u32,
    /// `cookie`
    pub cookie: OctetStringRef<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}
