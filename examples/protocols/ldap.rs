//! LDAPv3 (RFC 4511 section 4): the message envelope with bind, search, unbind and delete. The
//! module is `DEFINITIONS IMPLICIT TAGS`; the operations are APPLICATION-tagged SEQUENCEs, whose
//! tags tell the alternatives of `protocolOp` apart.
#![allow(dead_code)]

use quarn::asn1::{Null, OctetStringRef, SetOf};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `LDAPString ::= OCTET STRING -- UTF-8 encoded`, and `LDAPDN`, `AttributeDescription` and
/// `AttributeValue`, which are LDAPStrings or OCTET STRINGs too.
pub type LdapString<'a> = OctetStringRef<'a>;

/// `LDAPMessage ::= SEQUENCE { messageID MessageID, protocolOp CHOICE { ... },
/// controls [0] Controls OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct LdapMessage<'a> {
    pub message_id: u32,
    pub protocol_op: ProtocolOp<'a>,
    #[asn1(context_specific = "0", optional = "true")]
    pub controls: Option<Vec<Control<'a>>>,
}

/// The operations of `protocolOp` written here. The SEQUENCE operations carry their own tags; the
/// two that tag a simple type say so on the alternative.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ProtocolOp<'a> {
    BindRequest(BindRequest<'a>),
    BindResponse(BindResponse<'a>),
    /// `UnbindRequest ::= [APPLICATION 2] NULL`
    #[asn1(application = "2", tag_mode = "IMPLICIT")]
    UnbindRequest(Null),
    SearchRequest(SearchRequest<'a>),
    SearchResEntry(SearchResultEntry<'a>),
    SearchResDone(SearchResultDone<'a>),
    /// `DelRequest ::= [APPLICATION 10] LDAPDN`
    #[asn1(application = "10", tag_mode = "IMPLICIT")]
    DelRequest(LdapString<'a>),
}

/// `Control ::= SEQUENCE { controlType LDAPOID, criticality BOOLEAN DEFAULT FALSE,
/// controlValue OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Control<'a> {
    pub control_type: LdapString<'a>,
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
    pub name: LdapString<'a>,
    pub authentication: AuthenticationChoice<'a>,
}

/// `AuthenticationChoice ::= CHOICE { simple [0] OCTET STRING, sasl [3] SaslCredentials, ... }`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum AuthenticationChoice<'a> {
    #[asn1(context_specific = "0")]
    Simple(OctetStringRef<'a>),
    #[asn1(context_specific = "3")]
    Sasl(SaslCredentials<'a>),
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
    pub matched_dn: LdapString<'a>,
    pub diagnostic_message: LdapString<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Vec<LdapString<'a>>>,
    #[asn1(context_specific = "7", optional = "true")]
    pub server_sasl_creds: Option<OctetStringRef<'a>>,
}

/// `SearchResultDone ::= [APPLICATION 5] LDAPResult`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "5", tag_mode = "IMPLICIT")]
pub struct SearchResultDone<'a> {
    pub result_code: ResultCode,
    pub matched_dn: LdapString<'a>,
    pub diagnostic_message: LdapString<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub referral: Option<Vec<LdapString<'a>>>,
}

/// `resultCode ENUMERATED` of `LDAPResult`.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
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
}

/// `SearchRequest ::= [APPLICATION 3] SEQUENCE { baseObject LDAPDN, scope ENUMERATED,
/// derefAliases ENUMERATED, sizeLimit INTEGER, timeLimit INTEGER, typesOnly BOOLEAN,
/// filter Filter, attributes AttributeSelection }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "3", tag_mode = "IMPLICIT")]
pub struct SearchRequest<'a> {
    pub base_object: LdapString<'a>,
    pub scope: Scope,
    pub deref_aliases: DerefAliases,
    pub size_limit: u32,
    pub time_limit: u32,
    pub types_only: bool,
    pub filter: Filter<'a>,
    pub attributes: Vec<LdapString<'a>>,
}

/// `scope ENUMERATED { baseObject (0), singleLevel (1), wholeSubtree (2), ... }`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum Scope {
    BaseObject = 0,
    SingleLevel = 1,
    WholeSubtree = 2,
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

/// `Filter ::= CHOICE { and [0] SET OF Filter, or [1] SET OF Filter, not [2] Filter,
/// equalityMatch [3] AttributeValueAssertion, substrings [4] SubstringFilter,
/// greaterOrEqual [5] AttributeValueAssertion, ..., present [7] AttributeDescription, ... }`.
/// The approximate and extensible matches are not written here. `not` holds a Filter itself, so it
/// is boxed; its tag is explicit although the module's tags are implicit, because a tag on a CHOICE
/// always is (X.680 31.2.7).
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
    #[asn1(context_specific = "7")]
    Present(LdapString<'a>),
}

/// `AttributeValueAssertion ::= SEQUENCE { attributeDesc AttributeDescription,
/// assertionValue AssertionValue }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeValueAssertion<'a> {
    pub attribute_desc: LdapString<'a>,
    pub assertion_value: OctetStringRef<'a>,
}

/// `SubstringFilter ::= SEQUENCE { type AttributeDescription, substrings SEQUENCE OF substring
/// CHOICE { initial [0] AssertionValue, any [1] AssertionValue, final [2] AssertionValue } }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SubstringFilter<'a> {
    pub attribute_type: LdapString<'a>,
    pub substrings: Vec<Substring<'a>>,
}

#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Substring<'a> {
    #[asn1(context_specific = "0")]
    Initial(OctetStringRef<'a>),
    #[asn1(context_specific = "1")]
    Any(OctetStringRef<'a>),
    #[asn1(context_specific = "2")]
    Final(OctetStringRef<'a>),
}

/// `SearchResultEntry ::= [APPLICATION 4] SEQUENCE { objectName LDAPDN,
/// attributes PartialAttributeList }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "4", tag_mode = "IMPLICIT")]
pub struct SearchResultEntry<'a> {
    pub object_name: LdapString<'a>,
    pub attributes: Vec<PartialAttribute<'a>>,
}

/// `PartialAttribute ::= SEQUENCE { type AttributeDescription, vals SET OF value AttributeValue }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PartialAttribute<'a> {
    pub attribute_type: LdapString<'a>,
    pub vals: SetOf<OctetStringRef<'a>>,
}
