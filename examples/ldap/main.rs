//! Decodes an LDAPv3 message (RFC 4511) with types made by the derives alone and prints the
//! operation; a search request is shown with its filter.
//!
//! ```text
//! cargo run --example ldap                  # the embedded sample, a search made by pyasn1
//! cargo run --example ldap -- message.der   # one LDAPMessage
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/ldap.rs"]
mod ldap;

use std::process::ExitCode;

use quarn::{Decode, Encode};

use ldap::{
    AttributeValueAssertion, AuthenticationChoice, Filter, LdapMessage, ProtocolOp, Substring,
};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/ldap-search-request.der");

fn text(bytes: &[u8]) -> String {
    String::from_utf8_lossy(bytes).into_owned()
}

fn assertion(op: &str, ava: &AttributeValueAssertion<'_>) -> String {
    format!(
        "({}{op}{})",
        text(ava.attribute_desc.as_bytes()),
        text(ava.assertion_value.as_bytes())
    )
}

/// The filter in the string form of RFC 4515.
fn filter(filter: &Filter<'_>) -> String {
    let all = |op: &str, filters: &quarn::asn1::SetOf<Filter<'_>>| {
        let inner: String = filters.iter().map(self::filter).collect();
        format!("({op}{inner})")
    };
    match filter {
        Filter::And(filters) => all("&", filters),
        Filter::Or(filters) => all("|", filters),
        Filter::Not(negated) => format!("(!{})", self::filter(negated)),
        Filter::EqualityMatch(ava) => assertion("=", ava),
        Filter::GreaterOrEqual(ava) => assertion(">=", ava),
        Filter::LessOrEqual(ava) => assertion("<=", ava),
        Filter::ApproxMatch(ava) => assertion("~=", ava),
        Filter::ExtensibleMatch(rule) => {
            let mut pattern = rule
                .attribute_type
                .map_or_else(String::new, |name| text(name.as_bytes()));
            if rule.dn_attributes {
                pattern += ":dn";
            }
            if let Some(matching_rule) = rule.matching_rule {
                pattern = format!("{pattern}:{}", text(matching_rule.as_bytes()));
            }
            format!("({pattern}:={})", text(rule.match_value.as_bytes()))
        }
        Filter::Other(raw) => format!("(a filter this example does not know, {})", raw.tag()),
        Filter::Present(attribute) => format!("({}=*)", text(attribute.as_bytes())),
        Filter::Substrings(substrings) => {
            let parts = &substrings.substrings;
            let mut pattern = String::new();
            if !matches!(parts.first(), Some(Substring::Initial(_))) {
                pattern.push('*');
            }
            for part in parts {
                match part {
                    Substring::Initial(value) | Substring::Any(value) => {
                        pattern += &text(value.as_bytes());
                        pattern.push('*');
                    }
                    Substring::Final(value) => pattern += &text(value.as_bytes()),
                }
            }
            format!("({}={pattern})", text(substrings.attribute_type.as_bytes()))
        }
    }
}

/// LDAP is BER: OpenLDAP writes a SET OF in the order it was given or stored, which DER would refuse.
fn describe(ber: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    let message = LdapMessage::from_ber(ber)?;
    let operation = match &message.protocol_op {
        ProtocolOp::BindRequest(bind) => {
            let how = match &bind.authentication {
                AuthenticationChoice::Simple(_) => "simple".to_owned(),
                AuthenticationChoice::Sasl(sasl) => {
                    format!("SASL {}", text(sasl.mechanism.as_bytes()))
                }
                AuthenticationChoice::Other(raw) => format!("method {}", raw.tag()),
            };
            format!(
                "bind as {:?}, version {}, {how}",
                text(bind.name.as_bytes()),
                bind.version
            )
        }
        ProtocolOp::BindResponse(response) => format!("bind response: {:?}", response.result_code),
        ProtocolOp::UnbindRequest(_) => "unbind".to_owned(),
        ProtocolOp::SearchRequest(search) => format!(
            "search {:?} ({:?}) for {} returning {:?}",
            text(search.base_object.as_bytes()),
            search.scope,
            filter(&search.filter),
            search
                .attributes
                .iter()
                .map(|a| text(a.as_bytes()))
                .collect::<Vec<_>>()
        ),
        ProtocolOp::SearchResEntry(entry) => format!(
            "entry {:?} with {} attributes",
            text(entry.object_name.as_bytes()),
            entry.attributes.len()
        ),
        ProtocolOp::SearchResDone(done) => format!("search done: {:?}", done.result_code),
        ProtocolOp::SearchResRef(uris) => format!("{} referrals", uris.len()),
        ProtocolOp::ModifyRequest(modify) => format!(
            "modify {:?}: {} changes",
            text(modify.object.as_bytes()),
            modify.changes.len()
        ),
        ProtocolOp::AddRequest(add) => format!(
            "add {:?} with {} attributes",
            text(add.entry.as_bytes()),
            add.attributes.len()
        ),
        ProtocolOp::DelRequest(name) => format!("delete {:?}", text(name.as_bytes())),
        ProtocolOp::ModDnRequest(rename) => format!(
            "rename {:?} to {:?}",
            text(rename.entry.as_bytes()),
            text(rename.newrdn.as_bytes())
        ),
        ProtocolOp::CompareRequest(compare) => format!(
            "compare {:?}: {}",
            text(compare.entry.as_bytes()),
            assertion("=", &compare.ava)
        ),
        ProtocolOp::AbandonRequest(id) => format!("abandon message {id}"),
        ProtocolOp::ExtendedReq(request) => {
            format!("extended request {}", text(request.request_name.as_bytes()))
        }
        ProtocolOp::ExtendedResp(response) => {
            format!("extended response: {:?}", response.result_code)
        }
        ProtocolOp::IntermediateResponse(_) => "intermediate response".to_owned(),
        ProtocolOp::Other(raw) => format!("an operation this example does not know, {}", raw.tag()),
        ProtocolOp::ModifyResponse(result)
        | ProtocolOp::AddResponse(result)
        | ProtocolOp::DelResponse(result)
        | ProtocolOp::ModDnResponse(result)
        | ProtocolOp::CompareResponse(result) => format!("result: {:?}", result.result_code),
    };
    let report = format!("message {}: {operation}", message.message_id);
    Ok((report, message.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "ldap",
        "an LDAPMessage",
        ("ldap-search-request.der", SAMPLE),
        describe,
    )
}
