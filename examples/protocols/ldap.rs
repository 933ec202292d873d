//! LDAPv3 (RFC 4511 section 4 and appendix B, the module `Lightweight-Directory-Access-Protocol-V3`):
//! the message envelope, every operation and its result, the filters, controls, referrals and
//! intermediate responses; then the values that the controls and extended operations which
//! OpenLDAP's clients use carry in their OCTET STRINGs: paged results (RFC 2696), server-side sort
//! (RFC 2891), the virtual list view (an Internet-Draft), assertion (RFC 4528), cancel (RFC 3909),
//! who am I (RFC 4532) and password modify (RFC 3062). The module is `DEFINITIONS IMPLICIT TAGS`; the operations are APPLICATION-tagged,
//! and those tags tell the alternatives of `protocolOp` apart. The types follow the module's order.
#![allow(dead_code)]

use quarn::asn1::{Any, Null, OctetStringRef, SetOf};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `LDAPMessage ::= SEQUENCE { messageID MessageID, protocolOp CHOICE { ... },
/// controls [0] Controls OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct LdapMessage<'a> {
    pub message_id: MessageId,
    pub protocol_op: ProtocolOp<'a>,
    #[asn1(context_specific = "0", optional = "true")]
    pub controls: Option<Controls<'a>>,
}

/// The `protocolOp` CHOICE of `LDAPMessage`, `{ bindRequest BindRequest, ..., intermediateResponse
/// IntermediateResponse, ... }`. The SEQUENCE operations carry their own tags; the operations that
/// tag another type (`LDAPResult`, `LDAPDN`, `MessageID`, NULL) say so on the alternative. An
/// operation added after the extension marker is kept as it came.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ProtocolOp<'a> {
    BindRequest(BindRequest<'a>),
    BindResponse(BindResponse<'a>),
    /// `UnbindRequest ::= [APPLICATION 2] NULL`
    #[asn1(application = "2", tag_mode = "IMPLICIT")]
    UnbindRequest(UnbindRequest),
    SearchRequest(SearchRequest<'a>),
    SearchResEntry(SearchResultEntry<'a>),
    /// `SearchResultDone ::= [APPLICATION 5] LDAPResult`
    #[asn1(application = "5", tag_mode = "IMPLICIT")]
    SearchResDone(SearchResultDone<'a>),
    /// `SearchResultReference ::= [APPLICATION 19] SEQUENCE SIZE (1..MAX) OF uri URI`
    #[asn1(application = "19", tag_mode = "IMPLICIT")]
    SearchResRef(SearchResultReference<'a>),
    ModifyRequest(ModifyRequest<'a>),
    /// `ModifyResponse ::= [APPLICATION 7] LDAPResult`
    #[asn1(application = "7", tag_mode = "IMPLICIT")]
    ModifyResponse(ModifyResponse<'a>),
    AddRequest(AddRequest<'a>),
    /// `AddResponse ::= [APPLICATION 9] LDAPResult`
    #[asn1(application = "9", tag_mode = "IMPLICIT")]
    AddResponse(AddResponse<'a>),
    /// `DelRequest ::= [APPLICATION 10] LDAPDN`
    #[asn1(application = "10", tag_mode = "IMPLICIT")]
    DelRequest(DelRequest<'a>),
    /// `DelResponse ::= [APPLICATION 11] LDAPResult`
    #[asn1(application = "11", tag_mode = "IMPLICIT")]
    DelResponse(DelResponse<'a>),
    ModDnRequest(ModifyDnRequest<'a>),
    /// `ModifyDNResponse ::= [APPLICATION 13] LDAPResult`
    #[asn1(application = "13", tag_mode = "IMPLICIT")]
    ModDnResponse(ModifyDnResponse<'a>),
    CompareRequest(CompareRequest<'a>),
    /// `CompareResponse ::= [APPLICATION 15] LDAPResult`
    #[asn1(application = "15", tag_mode = "IMPLICIT")]
    CompareResponse(CompareResponse<'a>),
    /// `AbandonRequest ::= [APPLICATION 16] MessageID`
    #[asn1(application = "16", tag_mode = "IMPLICIT")]
    AbandonRequest(AbandonRequest),
    ExtendedReq(ExtendedRequest<'a>),
    ExtendedResp(ExtendedResponse<'a>),
    IntermediateResponse(IntermediateResponse<'a>),
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `MessageID ::= INTEGER (0 .. maxInt)`, `maxInt INTEGER ::= 2147483647`
pub type MessageId = u32;

/// `LDAPString ::= OCTET STRING -- UTF-8 encoded`
pub type LdapString<'a> = OctetStringRef<'a>;

/// `LDAPOID ::= OCTET STRING -- Constrained to <numericoid>`
pub type LdapOid<'a> = OctetStringRef<'a>;

/// `LDAPDN ::= LDAPString -- Constrained to <distinguishedName>`
pub type LdapDn<'a> = LdapString<'a>;

/// `RelativeLDAPDN ::= LDAPString -- Constrained to <name-component>`
pub type RelativeLdapDn<'a> = LdapString<'a>;

/// `AttributeDescription ::= LDAPString -- Constrained to <attributedescription>`
pub type AttributeDescription<'a> = LdapString<'a>;

/// `AttributeValue ::= OCTET STRING`
pub type AttributeValue<'a> = OctetStringRef<'a>;

/// `AttributeValueAssertion ::= SEQUENCE { attributeDesc AttributeDescription,
/// assertionValue AssertionValue }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeValueAssertion<'a> {
    pub attribute_desc: AttributeDescription<'a>,
    pub assertion_value: AssertionValue<'a>,
}

/// `AssertionValue ::= OCTET STRING`
pub type AssertionValue<'a> = OctetStringRef<'a>;

/// `PartialAttribute ::= SEQUENCE { type AttributeDescription, vals SET OF value AttributeValue }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PartialAttribute<'a> {
    pub attribute_type: AttributeDescription<'a>,
    pub vals: SetOf<AttributeValue<'a>>,
}

/// `Attribute ::= PartialAttribute(WITH COMPONENTS { ..., vals (SIZE(1..MAX))})`
pub type Attribute<'a> = PartialAttribute<'a>;

/// `MatchingRuleId ::= LDAPString`
pub type MatchingRuleId<'a> = LdapString<'a>;

/// `LDAPResult ::= SEQUENCE { resultCode ENUMERATED { ... }, matchedDN LDAPDN,
/// diagnosticMessage LDAPString, referral [3] Referral OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct LdapResult<'a> {
    pub result_code: ResultCode,
    pub matched_dn: LdapDn<'a>,
    pub diagnostic_message: LdapString<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
}

/// `resultCode ENUMERATED { success (0), ..., other (80), ... }` of `LDAPResult`. The codes that
/// later documents added after the extension marker are kept by number: OpenLDAP answers with
/// 76 (virtualListViewError), 119 (noSuchOperation, RFC 3909) and 122 (assertionFailed, RFC 4528).
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum ResultCode {
    Success = 0,
    OperationsError = 1,
    ProtocolError = 2,
    TimeLimitExceeded = 3,
    SizeLimitExceeded = 4,
    CompareFalse = 5,
    CompareTrue = 6,
    AuthMethodNotSupported = 7,
    StrongerAuthRequired = 8,
    Referral = 10,
    AdminLimitExceeded = 11,
    UnavailableCriticalExtension = 12,
    ConfidentialityRequired = 13,
    SaslBindInProgress = 14,
    NoSuchAttribute = 16,
    UndefinedAttributeType = 17,
    InappropriateMatching = 18,
    ConstraintViolation = 19,
    AttributeOrValueExists = 20,
    InvalidAttributeSyntax = 21,
    NoSuchObject = 32,
    AliasProblem = 33,
    InvalidDnSyntax = 34,
    AliasDereferencingProblem = 36,
    InappropriateAuthentication = 48,
    InvalidCredentials = 49,
    InsufficientAccessRights = 50,
    Busy = 51,
    Unavailable = 52,
    UnwillingToPerform = 53,
    LoopDetect = 54,
    NamingViolation = 64,
    ObjectClassViolation = 65,
    NotAllowedOnNonLeaf = 66,
    NotAllowedOnRdn = 67,
    EntryAlreadyExists = 68,
    ObjectClassModsProhibited = 69,
    AffectsMultipleDsas = 71,
    Other = 80,
    #[asn1(other = "true")]
    Unlisted(u32),
}

/// `Referral ::= SEQUENCE SIZE (1..MAX) OF uri URI`
pub type Referral<'a> = Vec<Uri<'a>>;

/// `URI ::= LDAPString -- limited to characters permitted in URIs`
pub type Uri<'a> = LdapString<'a>;

/// `Controls ::= SEQUENCE OF control Control`
pub type Controls<'a> = Vec<Control<'a>>;

/// `Control ::= SEQUENCE { controlType LDAPOID, criticality BOOLEAN DEFAULT FALSE,
/// controlValue OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Control<'a> {
    pub control_type: LdapOid<'a>,
    #[asn1(default = "Default::default")]
    pub criticality: bool,
    pub control_value: Option<OctetStringRef<'a>>,
}

/// `BindRequest ::= [APPLICATION 0] SEQUENCE { version INTEGER (1 .. 127), name LDAPDN,
/// authentication AuthenticationChoice }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "0", tag_mode = "IMPLICIT")]
pub struct BindRequest<'a> {
    pub version: u8,
    pub name: LdapDn<'a>,
    pub authentication: AuthenticationChoice<'a>,
}

/// `AuthenticationChoice ::= CHOICE { simple [0] OCTET STRING, -- 1 and 2 reserved
/// sasl [3] SaslCredentials, ... }`; a method added later is kept as it came.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum AuthenticationChoice<'a> {
    #[asn1(context_specific = "0")]
    Simple(OctetStringRef<'a>),
    #[asn1(context_specific = "3")]
    Sasl(SaslCredentials<'a>),
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `SaslCredentials ::= SEQUENCE { mechanism LDAPString, credentials OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SaslCredentials<'a> {
    pub mechanism: LdapString<'a>,
    pub credentials: Option<OctetStringRef<'a>>,
}

/// `BindResponse ::= [APPLICATION 1] SEQUENCE { COMPONENTS OF LDAPResult,
/// serverSaslCreds [7] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "1", tag_mode = "IMPLICIT")]
pub struct BindResponse<'a> {
    pub result_code: ResultCode,
    pub matched_dn: LdapDn<'a>,
    pub diagnostic_message: LdapString<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    #[asn1(context_specific = "7", optional = "true")]
    pub server_sasl_creds: Option<OctetStringRef<'a>>,
}

/// `UnbindRequest ::= [APPLICATION 2] NULL`
pub type UnbindRequest = Null;

/// `SearchRequest ::= [APPLICATION 3] SEQUENCE { baseObject LDAPDN, scope ENUMERATED,
/// derefAliases ENUMERATED, sizeLimit INTEGER (0 .. maxInt), timeLimit INTEGER (0 .. maxInt),
/// typesOnly BOOLEAN, filter Filter, attributes AttributeSelection }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "3", tag_mode = "IMPLICIT")]
pub struct SearchRequest<'a> {
    pub base_object: LdapDn<'a>,
    pub scope: Scope,
    pub deref_aliases: DerefAliases,
    pub size_limit: u32,
    pub time_limit: u32,
    pub types_only: bool,
    pub filter: Filter<'a>,
    pub attributes: AttributeSelection<'a>,
}

/// `scope ENUMERATED { baseObject (0), singleLevel (1), wholeSubtree (2), ... }`. OpenLDAP's
/// `children` scope, the entries below the base (3), comes after the marker.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum Scope {
    BaseObject = 0,
    SingleLevel = 1,
    WholeSubtree = 2,
    #[asn1(other = "true")]
    Other(u32),
}

/// `derefAliases ENUMERATED { neverDerefAliases (0), derefInSearching (1),
/// derefFindingBaseObj (2), derefAlways (3) }`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum DerefAliases {
    Never = 0,
    InSearching = 1,
    FindingBaseObject = 2,
    Always = 3,
}

/// `AttributeSelection ::= SEQUENCE OF selector LDAPString`
pub type AttributeSelection<'a> = Vec<LdapString<'a>>;

/// `Filter ::= CHOICE { and [0] SET SIZE (1..MAX) OF filter Filter, or [1] SET SIZE (1..MAX) OF
/// filter Filter, not [2] Filter, equalityMatch [3] AttributeValueAssertion,
/// substrings [4] SubstringFilter, greaterOrEqual [5] AttributeValueAssertion,
/// lessOrEqual [6] AttributeValueAssertion, present [7] AttributeDescription,
/// approxMatch [8] AttributeValueAssertion, extensibleMatch [9] MatchingRuleAssertion, ... }`.
/// `not` holds a Filter itself, so it is boxed; its tag is explicit although the module's tags are
/// implicit, because a tag on a CHOICE always is (X.680 31.2.7). A filter added later is kept as it
/// came.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Filter<'a> {
    #[asn1(context_specific = "0")]
    And(SetOf<Filter<'a>>),
    #[asn1(context_specific = "1")]
    Or(SetOf<Filter<'a>>),
    #[asn1(context_specific = "2", tag_mode = "EXPLICIT")]
    Not(Box<Filter<'a>>),
    #[asn1(context_specific = "3")]
    EqualityMatch(AttributeValueAssertion<'a>),
    #[asn1(context_specific = "4")]
    Substrings(SubstringFilter<'a>),
    #[asn1(context_specific = "5")]
    GreaterOrEqual(AttributeValueAssertion<'a>),
    #[asn1(context_specific = "6")]
    LessOrEqual(AttributeValueAssertion<'a>),
    #[asn1(context_specific = "7")]
    Present(AttributeDescription<'a>),
    #[asn1(context_specific = "8")]
    ApproxMatch(AttributeValueAssertion<'a>),
    #[asn1(context_specific = "9")]
    ExtensibleMatch(MatchingRuleAssertion<'a>),
    #[asn1(other = "true")]
    Other(Any<'a>),
}

/// `SubstringFilter ::= SEQUENCE { type AttributeDescription, substrings SEQUENCE SIZE (1..MAX)
/// OF substring CHOICE { ... } }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SubstringFilter<'a> {
    pub attribute_type: AttributeDescription<'a>,
    pub substrings: Vec<Substring<'a>>,
}

/// The `substring` CHOICE of `SubstringFilter`: `initial [0] AssertionValue, -- can occur at
/// most once; any [1] AssertionValue, final [2] AssertionValue -- can occur at most once`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Substring<'a> {
    #[asn1(context_specific = "0")]
    Initial(AssertionValue<'a>),
    #[asn1(context_specific = "1")]
    Any(AssertionValue<'a>),
    #[asn1(context_specific = "2")]
    Final(AssertionValue<'a>),
}

/// `MatchingRuleAssertion ::= SEQUENCE { matchingRule [1] MatchingRuleId OPTIONAL,
/// type [2] AttributeDescription OPTIONAL, matchValue [3] AssertionValue,
/// dnAttributes [4] BOOLEAN DEFAULT FALSE }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct MatchingRuleAssertion<'a> {
    #[asn1(context_specific = "1", optional = "true")]
    pub matching_rule: Option<MatchingRuleId<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub attribute_type: Option<AttributeDescription<'a>>,
    #[asn1(context_specific = "3")]
    pub match_value: AssertionValue<'a>,
    #[asn1(context_specific = "4", default = "Default::default")]
    pub dn_attributes: bool,
}

/// `SearchResultEntry ::= [APPLICATION 4] SEQUENCE { objectName LDAPDN,
/// attributes PartialAttributeList }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "4", tag_mode = "IMPLICIT")]
pub struct SearchResultEntry<'a> {
    pub object_name: LdapDn<'a>,
    pub attributes: PartialAttributeList<'a>,
}

/// `PartialAttributeList ::= SEQUENCE OF partialAttribute PartialAttribute`
pub type PartialAttributeList<'a> = Vec<PartialAttribute<'a>>;

/// `SearchResultReference ::= [APPLICATION 19] SEQUENCE SIZE (1..MAX) OF uri URI`
pub type SearchResultReference<'a> = Vec<Uri<'a>>;

/// `SearchResultDone ::= [APPLICATION 5] LDAPResult`
pub type SearchResultDone<'a> = LdapResult<'a>;

/// `ModifyRequest ::= [APPLICATION 6] SEQUENCE { object LDAPDN, changes SEQUENCE OF change
/// SEQUENCE { ... } }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "6", tag_mode = "IMPLICIT")]
pub struct ModifyRequest<'a> {
    pub object: LdapDn<'a>,
    pub changes: Vec<Change<'a>>,
}

/// The `change` of `ModifyRequest`: `SEQUENCE { operation ENUMERATED { add (0), delete (1),
/// replace (2), ... }, modification PartialAttribute }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Change<'a> {
    pub operation: Operation,
    pub modification: PartialAttribute<'a>,
}

/// The `operation` of a `change`; `increment` (3, RFC 4525) comes after the extension marker.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum Operation {
    Add = 0,
    Delete = 1,
    Replace = 2,
    #[asn1(other = "true")]
    Other(u32),
}

/// `ModifyResponse ::= [APPLICATION 7] LDAPResult`
pub type ModifyResponse<'a> = LdapResult<'a>;

/// `AddRequest ::= [APPLICATION 8] SEQUENCE { entry LDAPDN, attributes AttributeList }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "8", tag_mode = "IMPLICIT")]
pub struct AddRequest<'a> {
    pub entry: LdapDn<'a>,
    pub attributes: AttributeList<'a>,
}

/// `AttributeList ::= SEQUENCE OF attribute Attribute`
pub type AttributeList<'a> = Vec<Attribute<'a>>;

/// `AddResponse ::= [APPLICATION 9] LDAPResult`
pub type AddResponse<'a> = LdapResult<'a>;

/// `DelRequest ::= [APPLICATION 10] LDAPDN`
pub type DelRequest<'a> = LdapDn<'a>;

/// `DelResponse ::= [APPLICATION 11] LDAPResult`
pub type DelResponse<'a> = LdapResult<'a>;

/// `ModifyDNRequest ::= [APPLICATION 12] SEQUENCE { entry LDAPDN, newrdn RelativeLDAPDN,
/// deleteoldrdn BOOLEAN, newSuperior [0] LDAPDN OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "12", tag_mode = "IMPLICIT")]
pub struct ModifyDnRequest<'a> {
    pub entry: LdapDn<'a>,
    pub newrdn: RelativeLdapDn<'a>,
    pub deleteoldrdn: bool,
    #[asn1(context_specific = "0", optional = "true")]
    pub new_superior: Option<LdapDn<'a>>,
}

/// `ModifyDNResponse ::= [APPLICATION 13] LDAPResult`
pub type ModifyDnResponse<'a> = LdapResult<'a>;

/// `CompareRequest ::= [APPLICATION 14] SEQUENCE { entry LDAPDN, ava AttributeValueAssertion }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "14", tag_mode = "IMPLICIT")]
pub struct CompareRequest<'a> {
    pub entry: LdapDn<'a>,
    pub ava: AttributeValueAssertion<'a>,
}

/// `CompareResponse ::= [APPLICATION 15] LDAPResult`
pub type CompareResponse<'a> = LdapResult<'a>;

/// `AbandonRequest ::= [APPLICATION 16] MessageID`
pub type AbandonRequest = MessageId;

/// `ExtendedRequest ::= [APPLICATION 23] SEQUENCE { requestName [0] LDAPOID,
/// requestValue [1] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "23", tag_mode = "IMPLICIT")]
pub struct ExtendedRequest<'a> {
    #[asn1(context_specific = "0")]
    pub request_name: LdapOid<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub request_value: Option<OctetStringRef<'a>>,
}

/// `ExtendedResponse ::= [APPLICATION 24] SEQUENCE { COMPONENTS OF LDAPResult,
/// responseName [10] LDAPOID OPTIONAL, responseValue [11] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "24", tag_mode = "IMPLICIT")]
pub struct ExtendedResponse<'a> {
    pub result_code: ResultCode,
    pub matched_dn: LdapDn<'a>,
    pub diagnostic_message: LdapString<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Referral<'a>>,
    #[asn1(context_specific = "10", optional = "true")]
    pub response_name: Option<LdapOid<'a>>,
    #[asn1(context_specific = "11", optional = "true")]
    pub response_value: Option<OctetStringRef<'a>>,
}

/// `IntermediateResponse ::= [APPLICATION 25] SEQUENCE { responseName [0] LDAPOID OPTIONAL,
/// responseValue [1] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "25", tag_mode = "IMPLICIT")]
pub struct IntermediateResponse<'a> {
    #[asn1(context_specific = "0", optional = "true")]
    pub response_name: Option<LdapOid<'a>>,
    #[asn1(context_specific = "1", optional = "true")]
    pub response_value: Option<OctetStringRef<'a>>,
}

/// The simple paged results control, `1.2.840.113556.1.4.319` (RFC 2696).
pub const PAGED_RESULTS: &[u8] = b"1.2.840.113556.1.4.319";

/// `realSearchControlValue ::= SEQUENCE { size INTEGER (0..maxInt), -- requested page size from
/// client, result set size estimate from server; cookie OCTET STRING }`, the value of the paged
/// results control both ways.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PagedResultsValue<'a> {
    pub size: u32,
    pub cookie: OctetStringRef<'a>,
}

/// The server-side sort request control, `1.2.840.113556.1.4.473` (RFC 2891).
pub const SORT_REQUEST: &[u8] = b"1.2.840.113556.1.4.473";

/// `SortKeyList ::= SEQUENCE OF SEQUENCE { attributeType AttributeDescription,
/// orderingRule [0] MatchingRuleId OPTIONAL, reverseOrder [1] BOOLEAN DEFAULT FALSE }`, the value
/// of the sort request control.
pub type SortKeyList<'a> = Vec<SortKey<'a>>;

/// The element of `SortKeyList`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct SortKey<'a> {
    pub attribute_type: AttributeDescription<'a>,
    #[asn1(context_specific = "0", optional = "true")]
    pub ordering_rule: Option<MatchingRuleId<'a>>,
    #[asn1(context_specific = "1", default = "Default::default")]
    pub reverse_order: bool,
}

/// The server-side sort response control, `1.2.840.113556.1.4.474` (RFC 2891).
pub const SORT_RESPONSE: &[u8] = b"1.2.840.113556.1.4.474";

/// `SortResult ::= SEQUENCE { sortResult ENUMERATED { ... }, attributeType [0]
/// AttributeDescription OPTIONAL }`, the value of the sort response control.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct SortResult<'a> {
    pub sort_result: SortResultCode,
    #[asn1(context_specific = "0", optional = "true")]
    pub attribute_type: Option<AttributeDescription<'a>>,
}

/// `sortResult ENUMERATED { success (0), operationsError (1), timeLimitExceeded (3),
/// strongAuthRequired (8), adminLimitExceeded (11), noSuchAttribute (16),
/// inappropriateMatching (18), insufficientAccessRights (50), busy (51),
/// unwillingToPerform (53), other (80) }`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum SortResultCode {
    Success = 0,
    OperationsError = 1,
    TimeLimitExceeded = 3,
    StrongAuthRequired = 8,
    AdminLimitExceeded = 11,
    NoSuchAttribute = 16,
    InappropriateMatching = 18,
    InsufficientAccessRights = 50,
    Busy = 51,
    UnwillingToPerform = 53,
    Other = 80,
}

/// The virtual list view request control, `2.16.840.1.113730.3.4.9`, of the Internet-Draft
/// that OpenLDAP follows (draft-ietf-ldapext-ldapv3-vlv-09); it goes with a sort request.
pub const VLV_REQUEST: &[u8] = b"2.16.840.1.113730.3.4.9";

/// `VirtualListViewRequest ::= SEQUENCE { beforeCount INTEGER (0..maxInt), afterCount INTEGER
/// (0..maxInt), target CHOICE { ... }, contextID OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct VirtualListViewRequest<'a> {
    pub before_count: u32,
    pub after_count: u32,
    pub target: VlvTarget<'a>,
    pub context_id: Option<OctetStringRef<'a>>,
}

/// The `target` CHOICE of `VirtualListViewRequest`: `byOffset [0] SEQUENCE { ... },
/// greaterThanOrEqual [1] AssertionValue`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum VlvTarget<'a> {
    #[asn1(context_specific = "0")]
    ByOffset(ByOffset),
    #[asn1(context_specific = "1")]
    GreaterThanOrEqual(AssertionValue<'a>),
}

/// `byOffset [0] SEQUENCE { offset INTEGER (1 .. maxInt), contentCount INTEGER (0 .. maxInt) }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ByOffset {
    pub offset: u32,
    pub content_count: u32,
}

/// The virtual list view response control, `2.16.840.1.113730.3.4.10`.
pub const VLV_RESPONSE: &[u8] = b"2.16.840.1.113730.3.4.10";

/// `VirtualListViewResponse ::= SEQUENCE { targetPosition INTEGER (0 .. maxInt),
/// contentCount INTEGER (0 .. maxInt), virtualListViewResult ENUMERATED { ... },
/// contextID OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct VirtualListViewResponse<'a> {
    pub target_position: u32,
    pub content_count: u32,
    pub virtual_list_view_result: VirtualListViewResult,
    pub context_id: Option<OctetStringRef<'a>>,
}

/// `virtualListViewResult ENUMERATED { success (0), operationsError (1), protocolError (2),
/// unwillingToPerform (53), insufficientAccessRights (50), timeLimitExceeded (3),
/// adminLimitExceeded (11), innapropriateMatching (18), sortControlMissing (60),
/// offsetRangeError (61), other (80), ... }`. OpenLDAP also answers 77, a number of its own, for
/// a target beyond the list.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum VirtualListViewResult {
    Success = 0,
    OperationsError = 1,
    ProtocolError = 2,
    TimeLimitExceeded = 3,
    AdminLimitExceeded = 11,
    InappropriateMatching = 18,
    InsufficientAccessRights = 50,
    UnwillingToPerform = 53,
    SortControlMissing = 60,
    OffsetRangeError = 61,
    Other = 80,
    #[asn1(other = "true")]
    Unlisted(u32),
}

/// The assertion control, `1.3.6.1.1.12` (RFC 4528), whose value is a `Filter`.
pub const ASSERTION: &[u8] = b"1.3.6.1.1.12";

/// The cancel operation, `1.3.6.1.1.8` (RFC 3909).
pub const CANCEL: &[u8] = b"1.3.6.1.1.8";

/// `cancelRequestValue ::= SEQUENCE { cancelID MessageID }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CancelRequestValue {
    pub cancel_id: MessageId,
}

/// The "who am I?" operation, `1.3.6.1.4.1.4203.1.11.3` (RFC 4532): no request value, and the
/// response value is the authorization identity itself, not an encoding.
pub const WHO_AM_I: &[u8] = b"1.3.6.1.4.1.4203.1.11.3";

/// The password modify operation, `1.3.6.1.4.1.4203.1.11.1` (RFC 3062).
pub const PASSWORD_MODIFY: &[u8] = b"1.3.6.1.4.1.4203.1.11.1";

/// `PasswdModifyRequestValue ::= SEQUENCE { userIdentity [0] OCTET STRING OPTIONAL,
/// oldPasswd [1] OCTET STRING OPTIONAL, newPasswd [2] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct PasswdModifyRequestValue<'a> {
    #[asn1(context_specific = "0", optional = "true")]
    pub user_identity: Option<OctetStringRef<'a>>,
    #[asn1(context_specific = "1", optional = "true")]
    pub old_passwd: Option<OctetStringRef<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub new_passwd: Option<OctetStringRef<'a>>,
}

/// `PasswdModifyResponseValue ::= SEQUENCE { genPasswd [0] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct PasswdModifyResponseValue<'a> {
    #[asn1(context_specific = "0", optional = "true")]
    pub gen_passwd: Option<OctetStringRef<'a>>,
}
